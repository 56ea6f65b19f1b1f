#pragma once
// Components that hide their scene object at creation on one device class.
#include "platform/engine/Component.h"

namespace Game {

// Hidden on phones.
class HideOnPhone : public Engine::Component {
 public:
  void Awake() override;
};

// Hidden on mobile devices that are no phones (tablets).
class HideOnTablet : public Engine::Component {
 public:
  void Awake() override;
};

}  // namespace Game
