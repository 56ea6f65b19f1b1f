#pragma once
// Interfaces that components implement to hear about their object's colliders. The physics
// system finds them with dynamic_cast on every live component of the object (enabled or
// not), as long as the object is active and not being destroyed:
//
//   class Line : public Engine::Component, public Engine::TriggerListener { ... };
namespace Engine {

class Collider;

// Trigger overlaps between a collider of this object and another one (at least one of the
// two is a trigger): OnTriggerEnter once when they start overlapping, OnTriggerExit once when
// they stop or one of them is disabled, deactivated or destroyed.
class TriggerListener {
 public:
  virtual ~TriggerListener() = default;
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
};

// The primary pointer (the mouse, or the first touch on touch devices) over a collider of
// this object, seen through the main camera: the nearest collider under the pointer gets
// OnPointerEnter, then OnPointerOver every frame while it stays under the pointer, and
// OnPointerExit when it leaves (tracked while a button is held too). A press on it gives
// OnPointerDown; until the release the pressed collider gets OnPointerDrag every frame, even
// away from it; at the release it gets OnPointerUpAsButton when the pointer is still over it,
// then OnPointerUp. UI elements do not block these events.
class ColliderPointerListener {
 public:
  virtual ~ColliderPointerListener() = default;
  virtual void OnPointerDown() {}
  virtual void OnPointerDrag() {}
  virtual void OnPointerUp() {}
  virtual void OnPointerUpAsButton() {}
  virtual void OnPointerEnter() {}
  virtual void OnPointerOver() {}
  virtual void OnPointerExit() {}
};

}  // namespace Engine
