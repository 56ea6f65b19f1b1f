#pragma once
// The title badge of the main screen: shown only with a text, 30 units wider than the text.
#include <string>

#include "platform/engine/Component.h"

namespace Engine {
class Text;
}

namespace Game {

class SectionTitle : public Engine::Component {
 public:
  static constexpr float Padding = 30;

  std::string Text() const;
  void SetText(const std::string& value);

  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  Engine::Ref<Engine::Text> titleText;
};

}  // namespace Game
