#pragma once
// Owns every scene object, runs the frame loop and the lifecycle, and keeps the loaded
// scenes. One world is current at a time (tests make their own); the static facades
// (Time, Input, Application, Display, Resources, StoredSettings) read the current world.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Time.h"

namespace Engine {

class InputDevice;
class CloneContext;
class StoredSettingsStore;
class ResourceStore;

enum class LoadSceneMode { Single, Additive };

struct SceneInfo {
  int handle = 0;
  std::string name;
  std::vector<Transform*> roots;
};

// Moments of the frame at which engine systems (physics, UI input, layout, services) run.
enum class FramePhase {
  Services,        // after input: callbacks of HTTP and other services
  Physics,         // trigger overlaps
  PointerEvents,   // pointer events on colliders
  UIEvents,        // UI input dispatch
  AfterLateUpdate, // layout and canvases
  Render,
};

class World {
 public:
  explicit World(PlatformConfig config = {});
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();
  // Unique for every world made during the process (static services reload per world).
  long long Id() const { return id; }

  // One frame of the loop with the given real frame time.
  void Step(float realDeltaSeconds);
  // Runs the application-quit callbacks (once) and marks the world as quitting.
  void Quit();
  bool QuitRequested() const { return quitRequested; }
  void RequestQuit() { quitRequested = true; }
  void SetFocus(bool focused);

  // Scenes. A scene name is looked up in the content's scenes folder.
  bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  const SceneInfo* ActiveScene() const;
  const SceneInfo* FindScene(int handle) const;
  std::vector<const SceneInfo*> LoadedScenes() const;
  int SurvivingSceneHandle() const { return survivingScene; }
  // Builds an empty scene (tests, generated content); it becomes the active scene.
  int CreateScene(const std::string& name);

  // Find by type: objects active in hierarchy (or all) in creation order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The same into out, keeping its storage.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  GameObject* Find(std::string_view name) const;  // active objects only

  // Registers a system called once per frame in the given phase, in registration order.
  // The returned id removes it.
  int AddSystem(FramePhase phase, std::function<void()> step);
  void RemoveSystem(int id);

  // The state of an engine subsystem (physics, cameras, render assets), one per world: made
  // on first use (as T(World&) when T has that constructor, else T()) and destroyed with the
  // world, after its objects.
  template <class T>
  T& Subsystem();

  Clock& clock() { return timeClock; }
  const Clock& clock() const { return timeClock; }
  InputDevice& input() { return *inputDevice; }
  PlatformConfig& platform() { return config; }
  const PlatformConfig& platform() const { return config; }
  StoredSettingsStore& settings();
  ResourceStore& resources() { return *resourceStore; }

  // Used by the engine's own parts.
  GameObject* NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
  void OnComponentAdded(Component& component);
  void RefreshActivation(GameObject& root);
  void RequestDestroy(GameObject& object);
  void RequestDestroy(Component& component);
  void DestroyNow(GameObject& object);
  void MarkSurviving(GameObject& object);
  std::vector<Transform*>& RootsOf(int sceneHandle);
  void SetComponentEnabled(Component& component, bool value);
  // Runs the creation and enable callbacks of a newly built hierarchy.
  void Activate(GameObject& root);
  // Deep copy of a hierarchy (see Instantiate).
  GameObject* Clone(const GameObject& original, Transform* parent, const Vector3* position = nullptr,
                    const Quaternion* rotation = nullptr);
  GameObject* NewAssetRoot(std::string name, std::unique_ptr<Transform> transform);
  // Suspends creation callbacks while a hierarchy is built; Activate runs them afterwards.
  void SuspendLifecycle() { ++lifecycleSuspended; }
  void ResumeLifecycle() { --lifecycleSuspended; }
  void SetActiveScene(int handle) { activeScene = handle; }

  // Delayed calls and routines.
  void ScheduleCall(Component& owner, std::string key, float seconds, std::function<void()> call);
  void CancelCalls(const Component& owner);
  void CancelCalls(const Component& owner, std::string_view key);
  bool HasCall(const Component& owner, std::string_view key) const;
  RoutineId StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineId id);
  void StopRoutines(const Component& owner);
  bool RoutineRunning(RoutineId id) const;

 private:
  struct DelayedCall {
    Component* owner;
    std::shared_ptr<LifeToken> token;
    std::string key;
    double due;
    long long frame;
    long long sequence;
    std::function<void()> call;
  };
  struct RoutineEntry {
    RoutineId id;
    Component* owner;
    std::shared_ptr<LifeToken> token;
    std::vector<Routine::Handle> stack;  // outermost first; the last one is running
    bool stopped = false;
  };
  struct System {
    int id;
    FramePhase phase;
    std::shared_ptr<const std::function<void()>> step;  // shared so a run needs no copy of it
  };
  struct PendingLoad {
    std::string name;
    LoadSceneMode mode;
    AsyncOperationPtr operation;
    long long frame;
  };

  void AwakenAndEnable(GameObject& object);
  void RunSystems(FramePhase phase);
  void RunStarts();
  void RunUpdates(bool late);
  void RunDelayedCalls();
  void RunRoutines(bool endOfFrame);
  bool Resume(RoutineEntry& entry);
  bool WaitOver(const RoutineWait& wait, bool endOfFrame) const;
  void RunPendingLoads();
  bool DoLoadScene(const std::string& name, LoadSceneMode mode);
  void UnloadScene(int handle);
  void FlushDestroyed();
  void DestroyTree(GameObject& object, std::vector<GameObject*>& order);
  void Release(std::vector<GameObject*>& objects);
  void CollectPreOrder(GameObject& root, std::vector<GameObject*>& out) const;
  GameObject* CloneTree(const GameObject& original, Transform* parent, CloneContext& ctx,
                        std::vector<std::pair<const Component*, Component*>>& pairs);
  template <class F>
  void ForEachComponent(bool includeInactive, F&& f) const;

  PlatformConfig config;
  long long id;
  Clock timeClock;
  std::unique_ptr<InputDevice> inputDevice;
  std::unique_ptr<StoredSettingsStore> settingsStore;
  std::unique_ptr<ResourceStore> resourceStore;

  std::vector<std::unique_ptr<GameObject>> objects;  // creation order
  std::vector<std::unique_ptr<GameObject>> assets;
  std::vector<Component*> updateOrder;                // creation order, null = removed
  std::vector<std::unique_ptr<GameObject>> graveyard; // freed at the end of the frame
  std::vector<GameObject*> destroyQueue;
  std::vector<Component*> componentDestroyQueue;
  std::map<int, SceneInfo> scenes;
  int activeScene = 0;
  int survivingScene = 0;
  int nextSceneHandle = 1;
  long long nextSequence = 1;
  std::vector<DelayedCall> calls;
  std::vector<std::unique_ptr<RoutineEntry>> routines;
  RoutineId nextRoutineId = 1;
  std::vector<System> systems;
  std::vector<std::shared_ptr<const std::function<void()>>> systemsDue;  // reused by every run
  int nextSystemId = 1;
  std::vector<PendingLoad> pendingLoads;
  int lifecycleSuspended = 0;  // while a file or a clone is being built
  World* previousWorld = nullptr;
  bool quitRequested = false;
  bool quitCallbacksRun = false;
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> subsystems;  // outlives the teardown
};

template <class T>
T& World::Subsystem() {
  const std::type_index key(typeid(T));
  for (auto& [type, instance] : subsystems)
    if (type == key) return *static_cast<T*>(instance.get());
  std::shared_ptr<T> made;
  if constexpr (std::is_constructible_v<T, World&>) made = std::make_shared<T>(*this);
  else made = std::make_shared<T>();
  T& result = *made;
  subsystems.emplace_back(key, std::move(made));
  return result;
}

template <class F>
void World::ForEachComponent(bool includeInactive, F&& f) const {
  for (const auto& object : objects) {
    if (!object || !object->Alive()) continue;
    if (!includeInactive && !object->ActiveInHierarchy()) continue;
    for (const auto& c : object->Components())
      if (c && c->Alive() && !f(*c)) return;
  }
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  ForEachComponent(includeInactive, [&](Component& c) {
    found = dynamic_cast<T*>(&c);
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  FindObjectsOfType(out, includeInactive);
  return out;
}

template <class T>
void World::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  ForEachComponent(includeInactive, [&](Component& c) {
    if (auto* t = dynamic_cast<T*>(&c)) out.push_back(t);
    return true;
  });
}

// Shorthands on the current world.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return World::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return World::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace Engine
