#pragma once
// Calls its handler with the new size whenever a UI rectangle changes size; the game's
// screen area uses it to recalibrate the board camera and to fit the tutorial.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"

namespace Engine {
class RectTransform;
}

namespace Game::Zivur {

class ResizeListener : public Engine::Component {
 public:
  Engine::Ref<Engine::RectTransform> referenceTransform;
  Engine::Vector2 oldSize{0.0f};
  std::function<void(Engine::Vector2)> resizeHandler;

  void setResizeHandler(std::function<void(Engine::Vector2)> handler) { resizeHandler = std::move(handler); }

  void Start() override;
  void Update() override;
  static void DeclareFields(Engine::FieldList& fields);

 private:
  Engine::Vector2 Size() const;
};

// Recalibrates the active plan's camera and fits an active tutorial on every resize.
class GamePlanResizeHandler : public Engine::Component {
 public:
  void Start() override;
  void OnResize(Engine::Vector2 size);
  static void DeclareFields(Engine::FieldList& fields);
};

}  // namespace Game::Zivur
