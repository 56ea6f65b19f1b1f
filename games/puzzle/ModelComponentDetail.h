#pragma once
// A clickable sub-part of the finished model: a click on one of its colliders (less than
// five pixels of pointer travel, not over the interface, while observation is on) zooms the
// main camera onto the detail's camera target. Its colliders get a ComponentDetailClickDelegator
// that forwards their pointer events.
// Content: {"type": "ModelComponentDetail", "DisplayName": "Oběžné kolo"}
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Types.h"
#include "platform/physics/PhysicsListeners.h"

namespace Game::Puzzle {

class CameraTarget;

class ModelComponentDetail : public Engine::Component {
 public:
  static constexpr float DefaultClickTolerance = 5;

  bool ObservationEnabled() const { return _observationEnabled; }
  void SetObservationEnabled(bool value) { _observationEnabled = value; }
  // The first CameraTarget among the descendants.
  Game::Puzzle::CameraTarget* CameraTarget() const;
  // A release now would be a click.
  bool IsClick() const;
  void PointerDown();
  void PointerUpAsButton();

  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::string DisplayName;
  float _clickTolerance = DefaultClickTolerance;

 private:
  bool _observationEnabled = false;
  Engine::Vector3 _mouseDownPos{0, 0, 0};
};

// Forwards the pointer events of a collider to the ModelComponentDetail above it.
class ComponentDetailClickDelegator : public Engine::Component, public Engine::ColliderPointerListener {
 public:
  void OnPointerDown() override;
  void OnPointerUpAsButton() override;
  void Awake() override;

 private:
  Engine::Ref<ModelComponentDetail> detail;
};

}  // namespace Game::Puzzle
