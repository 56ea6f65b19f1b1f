/*
 * Keeps two touch slots and measures the line between them in world space. When both slots fill,
 * StartPinch records the baseline; each later move of either finger runs ProcessPinch, which
 * reports totals against that baseline and deltas against the previous call. The deltas optionally
 * drive the object's transform. Releasing either finger ends the pinch, while the other keeps its
 * slot.
 */
#include "stagetools/touch/Pinchable.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/math/VectorMath.h"
#include "platform/render/Camera.h"
#include "stagetools/touch/Touchable.h"

namespace StageTools::TouchControls {

PROUD_REGISTER_COMPONENT(StageTools::TouchControls::Pinchable, "Pinchable")

Pinchable::Pinchable() {
  OnMessage("OnTouchDown", [this](const std::any& a) { OnTouchDown(std::any_cast<const Touch&>(a)); });
  OnMessage("OnTouchMoved", [this](const std::any& a) { OnTouchMoved(std::any_cast<const Touch&>(a)); });
  OnMessage("OnTouchUp", [this](const std::any& a) { OnTouchEnded(std::any_cast<const Touch&>(a)); });
  // Cancelling and lifting are handled alike, since both free the finger's slot.
  OnMessage("OnTouchCanceled", [this](const std::any& a) { OnTouchEnded(std::any_cast<const Touch&>(a)); });
}

void Pinchable::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("propagationType", &Pinchable::propagationType);
  f.Add("rotationEnabled", &Pinchable::rotationEnabled);
  f.Add("translateEnabled", &Pinchable::translateEnabled);
  f.Add("scaleEnabled", &Pinchable::scaleEnabled);
  f.Add("rotationRatio", &Pinchable::rotationRatio);
  f.Add("translateRatio", &Pinchable::translateRatio);
  f.Add("scaleRatio", &Pinchable::scaleRatio);
}

Engine::Vector2 Pinchable::World(const Touch& touch) const {
  const auto* touchable = GetComponent<Touchable>();
  const Engine::Camera* camera = touchable ? touchable->GetCamera() : Engine::Camera::Main();
  // Without a camera the values stay in screen pixels, so distances and offsets are then in pixels
  // too.
  if (!camera) return touch.position;
  const Engine::Vector3 world = camera->ScreenToWorldPoint(Engine::Vector3(touch.position, 0));
  return {world.x, world.y};
}

void Pinchable::OnTouchDown(const Touch& touch) {
  // Takes the first free slot, so a finger that returns after a release may fill either one; a
  // third finger is ignored.
  if (!touch1Active) {
    touch1 = touch;
    touch1Active = true;
  } else if (!touch2Active) {
    touch2 = touch;
    touch2Active = true;
  } else {
    return;
  }
  if (touch1Active && touch2Active) StartPinch();
}

void Pinchable::OnTouchMoved(const Touch& touch) {
  // Only the matching slot is refreshed; the other keeps its finger's last reported position.
  if (touch1Active && touch.fingerId == touch1.fingerId) touch1 = touch;
  else if (touch2Active && touch.fingerId == touch2.fingerId) touch2 = touch;
  else return;
  // A lone finger updates its slot without producing a pinch.
  if (touch1Active && touch2Active) ProcessPinch();
}

void Pinchable::OnTouchEnded(const Touch& touch) {
  bool otherFilled = false;
  if (touch1Active && touch.fingerId == touch1.fingerId) {
    touch1Active = false;
    otherFilled = touch2Active;
  } else if (touch2Active && touch.fingerId == touch2.fingerId) {
    touch2Active = false;
    otherFilled = touch1Active;
  } else {
    return;
  }
  // OnPinchEnded is sent only if both slots were filled, so it pairs with an OnPinchStarted. It
  // carries a default Pinch, not the final measurements.
  if (otherFilled) Propagate(gameObject(), propagationType, "OnPinchEnded", Pinch{});
}

// Runs each time the second slot fills, so putting a finger back down begins a fresh baseline
// rather than continuing the old pinch.
void Pinchable::StartPinch() {
  const Engine::Vector2 w1 = World(touch1), w2 = World(touch2);
  pinchDefaultDistance = Engine::Distance(w1, w2);
  defaultDirection = w2 - w1;
  defaultCenter = (w1 + w2) * 0.5f;
  // Seeding the previous values with the baseline makes the first deltas measure from the start of
  // this pinch, not from the end of the last one.
  lastPinchDistance = pinchDefaultDistance;
  lastAngle = 0;
  lastPosition = {0, 0};
  Pinch pinch;
  pinch.defaultDistance = pinch.currentDistance = pinchDefaultDistance;
  pinch.touch1WorldPosition = w1;
  pinch.touch2WorldPosition = w2;
  Propagate(gameObject(), propagationType, "OnPinchStarted", pinch);
}

void Pinchable::ProcessPinch() {
  const Engine::Vector2 w1 = World(touch1), w2 = World(touch2);
  const Engine::Vector2 d1 = defaultDirection, d2 = w2 - w1;
  Pinch pinch;
  pinch.defaultDistance = pinchDefaultDistance;
  pinch.currentDistance = Engine::Distance(w1, w2);
  pinch.deltaDistance = pinch.currentDistance - lastPinchDistance;
  // atan2 of the cross and dot products gives the signed turn from the starting direction,
  // counterclockwise positive, and the factor converts radians to degrees. From (1, 0) to (0, 1)
  // the cross is 1 and the dot 0, giving 90.
  pinch.angle = std::fmod(std::atan2(d1.x * d2.y - d1.y * d2.x, d1.x * d2.x + d1.y * d2.y) * 57.295776f, 360.0f);
  pinch.deltaAngle = pinch.angle - lastAngle;
  // Total shift of the midpoint since the start; two fingers moving apart equally leave it at
  // zero.
  pinch.position = (w1 + w2) * 0.5f - defaultCenter;
  pinch.deltaPosition = pinch.position - lastPosition;
  pinch.touch1WorldPosition = w1;
  pinch.touch2WorldPosition = w2;
  // Stored only after the deltas above have used the old values. Distances 2, 3, 5 therefore
  // report deltas 1 and 2.
  lastPinchDistance = pinch.currentDistance;
  lastAngle = pinch.angle;
  lastPosition = pinch.position;
  Engine::Transform& t = transform();
  if (rotationEnabled) {
    Engine::Vector3 angles = t.LocalEulerAngles();
    // Adds the increment rather than the total angle, so the object's initial rotation is kept and
    // turns do not compound.
    angles.z += pinch.deltaAngle * rotationRatio;
    t.SetLocalEulerAngles(angles);
  }
  if (translateEnabled) {
    const Engine::Vector3 p = t.LocalPosition();
    // Applied to the local position as is, without conversion into the parent's space; z is
    // untouched.
    t.SetLocalPosition({p.x + pinch.deltaPosition.x * translateRatio, p.y + pinch.deltaPosition.y * translateRatio, p.z});
  }
  if (scaleEnabled) {
    const Engine::Vector3 s = t.LocalScale();
    // Scaling is additive: with a ratio of 0.5, fingers moving from 2 to 3 units apart add 0.5 to
    // both x and y, whatever the current scale.
    t.SetLocalScale({s.x + pinch.deltaDistance * scaleRatio, s.y + pinch.deltaDistance * scaleRatio, s.z});
  }
  // Sent after the transform changes, so handlers see the object already updated.
  Propagate(gameObject(), propagationType, "OnPinch", pinch);
}

}  // namespace StageTools::TouchControls
