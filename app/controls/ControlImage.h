#pragma once
// At creation on desktops, the UI image on the same object shows the `desktop` picture (a
// mouse instead of a hand, for example).
#include <string>

#include "platform/engine/Component.h"

namespace Game {

class ControlImage : public Engine::Component {
 public:
  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::string desktop;  // resource path of the picture
};

}  // namespace Game
