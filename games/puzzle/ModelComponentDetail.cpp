/*
 * Turns presses and releases on a detail's colliders into camera zooms. On Awake the detail puts a
 * delegator on the objects below it that carry a collider; the delegator looks up its detail among
 * its parents and passes the pointer events on. The press stores the position that the release is
 * measured against, so a release makes sense only after its press. Nothing counts as a click until
 * SetObservationEnabled has been called with true.
 */
#include "games/puzzle/ModelComponentDetail.h"

#include "games/puzzle/camera/CameraTarget.h"
#include "games/puzzle/camera/MainCameraController.h"
#include "games/puzzle/ui/GameUI.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/math/VectorMath.h"
#include "platform/physics/Collider.h"

namespace Game::Puzzle {

PROUD_REGISTER_COMPONENT(Game::Puzzle::ModelComponentDetail, "ModelComponentDetail")
PROUD_REGISTER_COMPONENT(Game::Puzzle::ComponentDetailClickDelegator, "ComponentDetailClickDelegator")

namespace {
Engine::Vector3 PointerPosition() { return Engine::Vector3(Engine::Input::MousePosition(), 0); }
}  // namespace

void ModelComponentDetail::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("DisplayName", &ModelComponentDetail::DisplayName);
  f.Add("clickTolerance", &ModelComponentDetail::_clickTolerance);
}

void ModelComponentDetail::Awake() {
  for (Engine::Collider* collider : gameObject().GetComponentsInChildren<Engine::Collider>(true)) {
    Engine::GameObject& owner = collider->gameObject();
    // An object with two colliders is visited twice; the check keeps it at one delegator, so a
    // click is not forwarded twice.
    if (!owner.GetComponent<ComponentDetailClickDelegator>()) owner.AddComponent<ComponentDetailClickDelegator>();
  }
}

Game::Puzzle::CameraTarget* ModelComponentDetail::CameraTarget() const {
  for (Engine::Transform* child : transform().Children())
    if (auto* found = child->gameObject().GetComponentInChildren<Game::Puzzle::CameraTarget>(true)) return found;
  return nullptr;
}

bool ModelComponentDetail::IsClick() const {
  if (!_observationEnabled) return false;
  // The bound is exclusive: with the default tolerance of 5, a press at (100, 100) released at
  // (103, 104) has moved exactly 5 and is no click.
  if (Engine::Distance(PointerPosition(), _mouseDownPos) >= _clickTolerance) return false;
  GameUI* ui = GameUI::Instance();
  return !(ui && ui->IsPointerOverUIObject());
}

void ModelComponentDetail::PointerDown() { _mouseDownPos = PointerPosition(); }

void ModelComponentDetail::PointerUpAsButton() {
  if (!IsClick()) return;
  if (MainCameraController* camera = MainCameraController::Instance()) camera->ZoomOnComponentDetail(this);
}

void ComponentDetailClickDelegator::Awake() { detail = gameObject().GetComponentInParent<ModelComponentDetail>(true); }

void ComponentDetailClickDelegator::OnPointerDown() {
  if (detail) detail->PointerDown();
}

void ComponentDetailClickDelegator::OnPointerUpAsButton() {
  if (detail) detail->PointerUpAsButton();
}

}  // namespace Game::Puzzle
