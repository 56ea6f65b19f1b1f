#pragma once
// A behaviour or data attached to a scene object, with the engine's lifecycle callbacks,
// delayed calls, stepwise routines and named-message handlers.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace Engine {

class GameObject;
class Transform;
class World;
template <class Owner>
class FieldListT;
using FieldList = FieldListT<class Component>;

using RoutineId = long long;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner; }
  Transform& transform() const;

  bool Enabled() const { return enabled; }
  void SetEnabled(bool value);
  // Enabled, on an object active in hierarchy, and not yet destroyed.
  bool IsActiveAndEnabled() const;
  // OnEnable has been delivered and OnDisable has not (false before the creation callbacks
  // of an object being built, and inside OnDisable).
  bool IsLive() const { return liveEnabled; }

  template <class T>
  T* GetComponent() const;

  // Delayed calls: run `call` after `seconds` of scaled time (never before the next frame).
  // They survive deactivation and end with the component or a cancel.
  void Invoke(std::string key, float seconds, std::function<void()> call);
  void CancelInvoke();
  void CancelInvoke(std::string_view key);
  bool IsInvoking(std::string_view key) const;

  // Stepwise routines, see Routine.h.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Named messages (SendMessage and friends on GameObject) reach handlers registered here.
  // Register in the constructor, so that clones handle the same messages.
  void OnMessage(std::string name, std::function<void(const std::any&)> handler);
  bool HandleMessage(std::string_view name, const std::any& argument);

  // Serialized fields; every component type lists its own (see Fields.h).
  static void DeclareFields(FieldList& fields);

  // Lifecycle, called by the engine.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  // Hierarchy notifications.
  virtual void OnTransformParentChanged() {}
  virtual void OnTransformChildrenChanged() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* owner = nullptr;
  bool enabled = true;
  bool awoken = false;        // Awake has run
  bool started = false;       // Start has run
  bool liveEnabled = false;   // OnEnable delivered and not yet undone by OnDisable
  bool destroyRequested = false;
  long long sequence = 0;     // creation order
  std::size_t updateSlot = static_cast<std::size_t>(-1);  // index in the world's update order
  std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messageHandlers;
};

}  // namespace Engine
