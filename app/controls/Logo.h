#pragma once
// The animated logo: one square at a time shrinks to 1 - scaleLimit and grows back while the
// next, randomly chosen square shrinks. Needs at least two squares.
#include <vector>

#include "platform/engine/Component.h"

namespace Engine {
class Transform;
}

namespace Game {

class Logo : public Engine::Component {
 public:
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

  // Scene data.
  bool animated = true;
  std::vector<Engine::Ref<Engine::Transform>> squares;
  float animationSpeedScale = 0.7f;
  float scaleLimit = 0.2f;

 private:
  void Swap();

  float scaleCounter = 0;
  Engine::Ref<Engine::Transform> scaleUpTransform;
  Engine::Ref<Engine::Transform> scaleDownTransform;
};

}  // namespace Game
