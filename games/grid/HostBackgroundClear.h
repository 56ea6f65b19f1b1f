#pragma once
// The board is drawn by the scene's camera behind the UI: while the game's view is shown, the
// background image of the screen that hosts it is made transparent, and restored afterwards.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {
class Image;
}

namespace Game::Zivur {

class HostBackgroundClear : public Engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Ref<Engine::Image> hostImage;
  Engine::Color hostColor;
  bool hostRaycastTarget = true;
};

}  // namespace Game::Zivur
