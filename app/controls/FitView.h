#pragma once
// Keeps `content` at the aspect ratio `ratio` (width / height), as large as its own
// rectangle allows; refitted whenever that rectangle's size changes.
#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace Engine {
class RectTransform;
}

namespace Game {

class FitView : public Engine::Component {
 public:
  void Fit();
  void Awake() override { Fit(); }
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  float ratio = 1;
  Engine::Ref<Engine::RectTransform> content;

 private:
  Engine::Vector2 lastSize{-1, -1};
};

}  // namespace Game
