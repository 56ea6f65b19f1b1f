#pragma once
// One scene of the navigation panel's breadcrumb; its row relayouts when the text changes.
#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class Text;
}

namespace Game {

class NavigationPanelButton : public Engine::Component {
 public:
  std::string Text() const;
  void SetText(const std::string& value);

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Text> text;
};

}  // namespace Game
