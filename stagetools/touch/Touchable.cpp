/*
 * Feeds fingers, or the mouse button when no finger is down, through one path. Update builds a
 * Touch, ProcessTouch routes it by whether its finger is already in activeTouches, Activate admits
 * a new press after a ray cast and a focus check, and ProcessActiveTouch turns the later phases
 * into messages. Listeners run inside these steps and may cancel the touch, so the order of map
 * changes and messages matters. The focus is shared by the class, which lets one object keep a
 * press from the others.
 */
#include "stagetools/touch/Touchable.h"

#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "stagetools/core/PerWorld.h"

namespace StageTools::TouchControls {

PROUD_REGISTER_COMPONENT(StageTools::TouchControls::Touchable, "Touchable")

namespace {
constexpr int MouseFingerId = 1;
}  // namespace

void Touchable::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("inputCamera", &Touchable::inputCamera);
  f.Add("raycastAll", &Touchable::raycastAll);
  f.Add("multipleTouches", &Touchable::multipleTouches);
  f.Add("focusable", &Touchable::focusable);
  f.Add("touchInput", &Touchable::touchInput);
  f.Add("mouseInput", &Touchable::mouseInput);
  f.Add("interactiveCollider", &Touchable::interactiveCollider);
  f.Add("scrollBehaviour", &Touchable::scrollBehaviour);
  f.Add("scrollCollider", &Touchable::scrollCollider);
  f.Add("propagationType", &Touchable::propagationType);
}

int& Touchable::TouchFocusFingerId() {
  static Core::PerWorldValue<int> fingerId(0);
  return fingerId.Get();
}

Engine::Ref<Engine::GameObject>& Touchable::TouchFocusTouchFocus() {
  static Core::PerWorldValue<Engine::Ref<Engine::GameObject>> holder;
  return holder.Get();
}

std::vector<int> Touchable::ActiveTouches() const {
  std::vector<int> fingers;
  for (const auto& entry : activeTouches) fingers.push_back(entry.first);
  return fingers;
}

bool Touchable::IsTouchOver(int fingerId) const {
  const auto found = activeTouches.find(fingerId);
  return found != activeTouches.end() && found->second.touchOver;
}

Engine::Camera* Touchable::GetCamera() const { return inputCamera ? inputCamera.Get() : Engine::Camera::Main(); }

Engine::Collider* Touchable::GetCollider() const {
  return interactiveCollider ? interactiveCollider.Get() : GetComponent<Engine::Collider>();
}

void Touchable::Update() {
  if (touchInput) {
    const std::vector<Engine::Touch> touches = Engine::Input::Touches();
    for (const Engine::Touch& t : touches) {
      Touch touch;
      touch.fingerId = t.fingerId;
      touch.position = t.position;
      touch.deltaPosition = t.deltaPosition;
      touch.deltaTime = t.deltaTime;
      touch.tapCount = t.tapCount;
      // The phase is carried over by number, so the engine's enumerators must keep the values of
      // the constants in Touch, from Began = 0 to Canceled = 4.
      touch.phase = static_cast<int>(t.phase);
      ProcessTouch(touch, static_cast<int>(touches.size()));
    }
  }
  Touch mouse;
  // The count of 0 keeps the test for more than one finger in ProcessTouch from refusing a mouse
  // press.
  if (mouseInput && Engine::Input::TouchCount() == 0 && CreateKTTouchFromMouse(mouse)) ProcessTouch(mouse, 0);
}

bool Touchable::CreateKTTouchFromMouse(Touch& touch) {
  touch.fingerId = MouseFingerId;
  touch.position = Engine::Input::MousePosition();
  touch.deltaTime = Engine::Time::DeltaTime();
  touch.tapCount = 1;
  // Tested before the held button, so that a press frame yields Began, the one phase Activate
  // accepts, and sets the position from which the first move is measured.
  if (Engine::Input::GetMouseButtonDown(0)) {
    touch.phase = Touch::Began;
    lastMousePosition = touch.position;
  } else if (Engine::Input::GetMouseButtonUp(0)) {
    touch.phase = Touch::Ended;
  } else if (Engine::Input::GetMouseButton(0) && touch.position == lastMousePosition) {
    touch.phase = Touch::Stationary;
  } else if (Engine::Input::GetMouseButton(0)) {
    touch.phase = Touch::Moved;
    // The delta is taken before the stored position advances: from (100, 50) to (103, 54) it is
    // (3, 4). The other phases leave it at zero.
    touch.deltaPosition = touch.position - lastMousePosition;
    lastMousePosition = touch.position;
  } else {
    return false;
  }
  return true;
}

void Touchable::ProcessTouch(Touch touch, int touchCount) {
  if (IsTouchActive(touch.fingerId)) {
    ProcessActiveTouch(touch);
    return;
  }
  // Without multipleTouches a new finger is refused while another is active, and a focusable
  // object also refuses it when the frame holds two or more touches. Active fingers have returned
  // above, so a second finger landing does not interrupt them.
  if (!multipleTouches && (!activeTouches.empty() || (focusable && touchCount > 1))) return;
  Activate(touch);
}

void Touchable::Activate(Touch& touch) {
  if (touch.phase != Touch::Began) return;
  // Besides deciding whether the press counts, the test fills raycastHit for the message. By
  // default this collider must be the nearest one hit; raycastAll also accepts it behind others.
  if (!(raycastAll ? AnyHitTest(touch) : NearestHitTest(touch))) return;
  if (focusable && !MayReadTouch(touch.fingerId)) return;
  TakeFocus(touch.fingerId);
  // Recorded before the message goes out, so a listener that calls CancelTouch during OnTouchDown
  // finds the finger active and can end it.
  activeTouches[touch.fingerId] = {touch.fingerId, true};
  Send("OnTouchDown", touch);
}

void Touchable::ProcessActiveTouch(Touch& touch) {
  switch (touch.phase) {
    case Touch::Moved: {
      // With scrollBehaviour the first Moved phase gives the touch up. The entry is gone before
      // the message, and later phases of the same finger fail the Began test in Activate, so
      // nothing more is sent until a new press.
      if (scrollBehaviour) {
        ReleaseFocus();
        activeTouches.erase(touch.fingerId);
        Send("OnTouchCanceled", touch);
        return;
      }
      Send("OnTouchMoved", touch);
      const auto found = activeTouches.find(touch.fingerId);
      if (found == activeTouches.end()) return;  // a listener cancelled it
      // Unlike the default press test, this one ignores what lies in front, so a finger stays over
      // the collider even when another collider covers it.
      const bool hit = AnyHitTest(touch);
      // Over and out are sent on a change only. The flag is set before the message and the
      // iterator is not used after it, because a listener may erase the entry.
      if (hit && !found->second.touchOver) {
        found->second.touchOver = true;
        Send("OnTouchOver", touch);
      } else if (!hit && found->second.touchOver) {
        found->second.touchOver = false;
        Send("OnTouchOut", touch);
      }
      return;
    }
    case Touch::Stationary: Send("OnTouchIdle", touch); return;
    case Touch::Ended: {
      // Called to fill raycastHit; the result is not used. Whether the release is an up or a
      // cancel depends on touchOver, as left by the press or the last Moved phase.
      AnyHitTest(touch);
      // The focus is freed before the message and the entry erased after it, so during the message
      // the finger still counts as active here while another object can already take the focus.
      ReleaseFocus();
      const bool over = IsTouchOver(touch.fingerId);
      Send(over ? "OnTouchUp" : "OnTouchCanceled", touch);
      activeTouches.erase(touch.fingerId);
      return;
    }
    case Touch::Canceled:
      AnyHitTest(touch);
      ReleaseFocus();
      Send("OnTouchCanceled", touch);
      activeTouches.erase(touch.fingerId);
      return;
    default: return;
  }
}

// Searches all hits for this object's collider. Without a camera it counts as a miss, and a miss
// leaves raycastHit unchanged.
bool Touchable::AnyHitTest(Touch& touch) const {
  const Engine::Camera* camera = GetCamera();
  const Engine::Collider* collider = GetCollider();
  if (!camera) return false;
  for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(camera->ScreenPointToRay(touch.position))) {
    if (hit.collider.Get() != collider) continue;
    touch.raycastHit = hit;
    return true;
  }
  return false;
}

bool Touchable::NearestHitTest(Touch& touch) const {
  const Engine::Camera* camera = GetCamera();
  if (!camera) return false;
  const Engine::RaycastHit* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  // Held in a named vector because nearest points into it until the hit is copied below.
  const std::vector<Engine::RaycastHit> hits = Engine::Physics::RaycastAll(camera->ScreenPointToRay(touch.position));
  for (const Engine::RaycastHit& hit : hits) {
    // The scroll collider is passed over, so it can lie in front without blocking the press: with
    // it at distance 2, this collider at 5 and another at 7, this one is the nearest.
    if (scrollCollider && hit.collider == scrollCollider) continue;
    if (hit.distance < nearestDistance) {
      nearestDistance = hit.distance;
      nearest = &hit;
    }
  }
  if (!nearest || nearest->collider.Get() != GetCollider()) return false;
  touch.raycastHit = *nearest;
  return true;
}

bool Touchable::UsesFocus() const { return !scrollCollider && !multipleTouches && focusable; }

// With a scrollCollider, the finger must be the one that last took the focus; that id survives
// ReleaseFocus, which clears the holder only. Otherwise a focusable single-touch object may read
// when the focus is free or already its own.
bool Touchable::MayReadTouch(int fingerId) const {
  if (scrollCollider) return fingerId == TouchFocusFingerId();
  if (multipleTouches || !focusable) return true;
  const auto& holder = TouchFocusTouchFocus();
  return !holder || holder.Get() == &gameObject();
}

void Touchable::TakeFocus(int fingerId) {
  if (!UsesFocus()) return;
  TouchFocusTouchFocus() = &gameObject();
  TouchFocusFingerId() = fingerId;
}

void Touchable::ReleaseFocus() {
  if (UsesFocus()) TouchFocusTouchFocus() = nullptr;
}

void Touchable::ActivateTouch(int fingerId) {
  TakeFocus(fingerId);
  activeTouches[fingerId] = {fingerId, true};
}

void Touchable::CancelTouch(int fingerId) {
  ReleaseFocus();
  if (!IsTouchActive(fingerId)) return;
  Touch touch;
  touch.fingerId = fingerId;
  touch.tapCount = 1;
  touch.phase = Touch::Canceled;
  // Sent while the finger is still in activeTouches, so listeners can still query it. The position
  // and raycastHit in this Touch are left at their defaults.
  Send("OnTouchCanceled", touch);
  activeTouches.erase(fingerId);
}

void Touchable::CancelTouch() {
  if (multipleTouches) {
    Engine::Log::Warning(
        "Zavolana metoda KTTouchable.CancelTouch() bez parametru, ale komponenta KTTouchablepodporuje vice doteku. Je "
        "nutne pouzit metodu: void CancelTouch(int fingerId).");
    return;
  }
  // The map is ordered by finger id, so this cancels the lowest active one.
  if (!activeTouches.empty()) CancelTouch(activeTouches.begin()->first);
}

void Touchable::Send(const char* message, const Touch& touch) { Propagate(gameObject(), propagationType, message, touch); }

}  // namespace StageTools::TouchControls
