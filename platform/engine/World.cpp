/*
 * Runs the frame loop and owns the objects, scenes, delayed calls and routines it works on. Step()
 * moves the clock on, then goes through systems, Start, Update, delayed calls, routines and
 * LateUpdate in a fixed order, and flushes destruction last. Callbacks may create and destroy
 * things at nearly every point, so destroyed entries become null holes or stopped marks, and dead
 * objects wait in the graveyard. FlushDestroyed() frees them and closes the holes, which keeps
 * indexes and pointers usable during the frame.
 */
#include "platform/engine/World.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/StoredSettings.h"

namespace Engine {
namespace {
// Each world remembers the one that was current before it and puts it back when destroyed, so
// nested worlds must go in the reverse order of their creation.
World* current = nullptr;
long long lastWorldId = 0;
// The updateSlot of a component that has no place in updateOrder, such as one on an asset.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}  // namespace

World::World(PlatformConfig platformConfig)
    : config(std::move(platformConfig)),
      id(++lastWorldId),
      inputDevice(std::make_unique<InputDevice>()),
      resourceStore(std::make_unique<ResourceStore>(config.contentDir)) {
  previousWorld = current;
  current = this;
  // CreateScene() makes each new scene the active one except under this name, so "Untitled" is the
  // scene where new root objects go.
  survivingScene = CreateScene("DontDestroyOnLoad");
  CreateScene("Untitled");
  const bool mobile = config.kind == RuntimePlatform::Android || config.kind == RuntimePlatform::IPhonePlayer;
  inputDevice->SetTouchEmulatesMouse(mobile);
  if (!mobile) inputDevice->SetShakeStandIn(config.dpi > 0 ? config.dpi : 96.0f);
}

World::~World() {
  // Every object is torn down with its disable and destroy callbacks.
  std::vector<int> handles;
  // Handles are copied because UnloadScene() erases entries from the map.
  for (auto& [handle, scene] : scenes) handles.push_back(handle);
  for (int handle : handles) UnloadScene(handle);
  FlushDestroyed();
  // Routines not stopped by the teardown still hold coroutine frames, and a bare handle doesn't
  // free its frame.
  for (auto& r : routines)
    for (auto h : r->stack) h.destroy();
  routines.clear();
  assets.clear();
  objects.clear();
  // Put back last, so callbacks that run during the teardown still reach this world through
  // Current().
  current = previousWorld;
}

World& World::Current() {
  if (!current) {
    Log::Error("No engine world exists");
    std::terminate();
  }
  return *current;
}

World* World::CurrentOrNull() { return current; }

StoredSettingsStore& World::settings() {
  if (!settingsStore) settingsStore = std::make_unique<StoredSettingsStore>(config.dataDir);
  return *settingsStore;
}

// ---------------------------------------------------------------- frame loop

void World::Step(float realDeltaSeconds) {
  // The clock moves before anything else, so the whole frame sees one set of times, and work
  // queued earlier carries a lower frame number. With a time scale of 0.5, a real step of 0.02 s
  // adds 0.02 to unscaledTime and 0.01 to time.
  timeClock.frameCount++;
  timeClock.unscaledDeltaTime = realDeltaSeconds;
  timeClock.deltaTime = realDeltaSeconds * timeClock.timeScale;
  timeClock.unscaledTime += realDeltaSeconds;
  timeClock.time += timeClock.deltaTime;

  inputDevice->BeginFrame(realDeltaSeconds);
  RunPendingLoads();
  RunSystems(FramePhase::Services);
  RunSystems(FramePhase::Physics);
  RunSystems(FramePhase::PointerEvents);
  RunSystems(FramePhase::UIEvents);
  // Starts come after the event phases and before Update, so a component created by an event
  // handler can get both in the same frame.
  RunStarts();
  RunUpdates(false);
  RunDelayedCalls();
  RunRoutines(false);
  RunUpdates(true);
  RunSystems(FramePhase::AfterLateUpdate);
  RunSystems(FramePhase::Render);
  // This second pass resumes only routines waiting for the end of the frame, after rendering.
  RunRoutines(true);
  FlushDestroyed();
}

void World::Quit() {
  quitRequested = true;
  if (quitCallbacksRun) return;
  // Set before the loop, so an OnApplicationQuit() that calls Quit() again doesn't start a second
  // round.
  quitCallbacksRun = true;
  for (auto* c : FindObjectsOfType<Component>())
    if (c->Alive() && c->awoken) c->OnApplicationQuit();
}

void World::SetFocus(bool focused) {
  for (auto* c : FindObjectsOfType<Component>())
    if (c->Alive() && c->awoken) c->OnApplicationFocus(focused);
}

int World::AddSystem(FramePhase phase, std::function<void()> step) {
  // The step is shared so that RunSystems() can hold it while it runs: a system may remove itself,
  // and one removed by an earlier step of the same phase still runs this once.
  systems.push_back({nextSystemId, phase, std::make_shared<const std::function<void()>>(std::move(step))});
  return nextSystemId++;
}

void World::RemoveSystem(int id) {
  systems.erase(std::remove_if(systems.begin(), systems.end(), [id](const System& s) { return s.id == id; }),
                systems.end());
}

void World::RunSystems(FramePhase phase) {
  // The systems of this phase as they are now: one may add or remove systems while it runs.
  // The buffer is taken for the run, so a nested run gets a fresh one.
  auto due = std::move(systemsDue);
  due.clear();
  for (const auto& s : systems)
    if (s.phase == phase) due.push_back(s.step);
  for (const auto& step : due) (*step)();
  due.clear();
  systemsDue = std::move(due);
}

namespace {
bool Runnable(const Component& c) {
  return c.Alive() && c.Enabled() && !c.gameObject().DestroyRequested() && c.gameObject().ActiveInHierarchy();
}
}  // namespace

void World::RunStarts() {
  // Components created by a Start get theirs in the same pass.
  for (std::size_t i = 0; i < updateOrder.size(); ++i) {
    Component* c = updateOrder[i];
    // A component that is disabled or inactive now is left unstarted and gets its Start() in the
    // first pass that finds it runnable.
    if (!c || c->started || !c->awoken || !Runnable(*c)) continue;
    c->started = true;
    c->Start();
  }
}

void World::RunUpdates(bool late) {
  // The count is fixed up front, so components added during this pass wait for a later one, after
  // their Start(). Destroyed ones leave null in place, which keeps the indexes steady.
  const std::size_t count = updateOrder.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updateOrder[i];
    if (!c || !c->started || !Runnable(*c)) continue;
    if (late) c->LateUpdate();
    else c->Update();
  }
}

// ---------------------------------------------------------------- objects and lifecycle

GameObject* World::NewObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->sequence = nextSequence++;
  raw->InstallTransform(std::move(transform));
  raw->transformComponent->sequence = nextSequence++;
  if (parent) {
    // A child of an asset is an asset too, which decides the owning list below and keeps it out of
    // the lifecycle callbacks.
    raw->asset = parent->gameObject().IsAsset();
    raw->transformComponent->parent = parent;
    parent->children.push_back(raw->transformComponent);
  } else {
    raw->sceneHandle = activeScene;
    RootsOf(activeScene).push_back(raw->transformComponent);
  }
  raw->activeInHierarchy = !parent || parent->gameObject().ActiveInHierarchy();
  auto& list = raw->asset ? assets : objects;
  // The slot is the object's index in its owning list; Release() finds the object by it without a
  // search, so it must be renumbered whenever the list is compacted.
  raw->slot = list.size();
  list.push_back(std::move(object));
  if (parent)
    for (auto& c : parent->gameObject().Components())
      if (c && c->Alive()) c->OnTransformChildrenChanged();
  return raw;
}

GameObject* World::NewAssetRoot(std::string name, std::unique_ptr<Transform> transform) {
  auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->asset = true;
  raw->sequence = nextSequence++;
  raw->InstallTransform(std::move(transform));
  raw->activeInHierarchy = true;
  // Handle 0 holds the asset roots; LoadedScenes() and a Single load pass over it.
  raw->sceneHandle = 0;
  RootsOf(0).push_back(raw->transformComponent);
  raw->slot = assets.size();
  assets.push_back(std::move(object));
  return raw;
}

void World::OnComponentAdded(Component& c) {
  c.sequence = nextSequence++;
  GameObject& object = c.gameObject();
  if (object.IsAsset()) return;
  c.updateSlot = updateOrder.size();
  updateOrder.push_back(&c);
  // Awake() and OnEnable() are then left to Activate() or RefreshActivation().
  if (lifecycleSuspended || !object.ActiveInHierarchy()) return;
  c.awoken = true;
  c.Awake();
  // Everything is checked again because Awake() may have disabled or destroyed the component or
  // deactivated its object. liveEnabled records that OnEnable() ran without an OnDisable() since,
  // so an Awake() that enables its own component doesn't cause a second OnEnable().
  if (c.Alive() && c.enabled && !c.liveEnabled && object.ActiveInHierarchy()) {
    c.liveEnabled = true;
    c.OnEnable();
  }
}

void World::CollectPreOrder(GameObject& root, std::vector<GameObject*>& out) const {
  out.push_back(&root);
  for (Transform* child : root.transform().Children()) CollectPreOrder(child->gameObject(), out);
}

// Works in two stages: first all flags of the subtree, then the callbacks, so a callback sees the
// final state everywhere. Parents come before children in the pre-order list, so each object reads
// a parent flag that is already up to date. Refs are kept because a callback may destroy objects
// still to come.
void World::RefreshActivation(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectPreOrder(root, subtree);
  std::vector<Ref<GameObject>> activated, deactivated;
  for (GameObject* o : subtree) {
    const Transform* parent = o->transform().Parent();
    const bool parentActive = !parent || parent->gameObject().activeInHierarchy;
    const bool now = o->activeSelf && parentActive;
    if (now == o->activeInHierarchy) continue;
    o->activeInHierarchy = now;
    (now ? activated : deactivated).emplace_back(o);
  }
  if (root.IsAsset()) return;
  for (auto& ref : deactivated) {
    GameObject* o = ref.Get();
    if (!o) continue;
    for (std::size_t i = 0; i < o->components.size(); ++i) {
      Component* c = o->components[i].get();
      if (!c || !c->Alive()) continue;
      // Deactivating an object ends its components' routines for good, even those of disabled
      // components; activating it again doesn't bring them back. Disabling a component alone
      // leaves its routines running.
      StopRoutines(*c);
      if (c->liveEnabled) {
        c->liveEnabled = false;
        c->OnDisable();
      }
    }
  }
  // Deactivation was still carried out above; only waking up is put off while callbacks are
  // suspended.
  if (lifecycleSuspended) return;
  for (auto& ref : activated)
    if (GameObject* o = ref.Get()) AwakenAndEnable(*o);
}

// The object's own state is part of the loop condition, since an Awake() may deactivate it. The
// components not reached are then woken when it is next activated.
void World::AwakenAndEnable(GameObject& o) {
  // Components may be added meanwhile: iterate by index.
  for (std::size_t i = 0; i < o.components.size() && o.activeInHierarchy; ++i) {
    Component* c = o.components[i].get();
    if (!c || !c->Alive()) continue;
    if (!c->awoken) {
      c->awoken = true;
      c->Awake();
    }
    if (c->Alive() && c->enabled && !c->liveEnabled && o.activeInHierarchy) {
      c->liveEnabled = true;
      c->OnEnable();
    }
  }
}

// Wakes a subtree built while callbacks were suspended. Inactive objects in it are passed over,
// and components already awake and enabled get nothing twice.
void World::Activate(GameObject& root) {
  if (root.IsAsset()) return;
  std::vector<GameObject*> subtree;
  CollectPreOrder(root, subtree);
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  for (auto& ref : refs)
    if (GameObject* o = ref.Get()) AwakenAndEnable(*o);
}

void World::SetComponentEnabled(Component& c, bool value) {
  c.enabled = value;
  GameObject& o = c.gameObject();
  // Before Awake() only the wish is recorded; AwakenAndEnable() acts on it later.
  if (!c.awoken || o.IsAsset() || c.destroyRequested) return;
  if (value && !c.liveEnabled && o.ActiveInHierarchy()) {
    c.liveEnabled = true;
    c.OnEnable();
  } else if (!value && c.liveEnabled) {
    c.liveEnabled = false;
    c.OnDisable();
  }
}

std::vector<Transform*>& World::RootsOf(int sceneHandle) {
  // An unknown handle gets an empty entry here. The returned reference holds until that scene is
  // erased, because map entries don't move when others are added.
  return scenes[sceneHandle].roots;
}

void World::MarkSurviving(GameObject& object) {
  // The whole tree moves, even when called for a child, because scenes are unloaded root by root.
  Transform* root = object.transform().Root();
  GameObject& rootObject = root->gameObject();
  if (rootObject.IsAsset() || rootObject.sceneHandle == survivingScene) return;
  auto& from = RootsOf(rootObject.sceneHandle);
  from.erase(std::remove(from.begin(), from.end(), root), from.end());
  rootObject.sceneHandle = survivingScene;
  RootsOf(survivingScene).push_back(root);
}

// ---------------------------------------------------------------- destruction

void World::RequestDestroy(GameObject& object) {
  if (object.destroyRequested) return;
  std::vector<GameObject*> subtree;
  CollectPreOrder(object, subtree);
  // The marks stop Start() and Update() for the whole subtree at once, while the destroy callbacks
  // wait for the flush. Only the top object is queued; a child queued earlier is found dead if its
  // parent goes first.
  for (GameObject* o : subtree) o->destroyRequested = true;
  destroyQueue.push_back(&object);
}

void World::RequestDestroy(Component& component) {
  if (component.destroyRequested) return;
  if (&component == &component.gameObject().transform()) {
    Log::Error("A transform cannot be destroyed on its own; destroy its scene object");
    return;
  }
  component.destroyRequested = true;
  componentDestroyQueue.push_back(&component);
}

void World::DestroyTree(GameObject& root, std::vector<GameObject*>& order) {
  CollectPreOrder(root, order);
  const bool live = !root.IsAsset();
  if (live) {
    // The whole tree is disabled before the first OnDestroy(), and components that never had
    // Awake() get no OnDestroy().
    for (GameObject* o : order)
      for (auto& c : o->components)
        if (c && c->Alive() && c->liveEnabled) {
          c->liveEnabled = false;
          c->OnDisable();
        }
    for (GameObject* o : order)
      for (auto& c : o->components)
        if (c && c->Alive() && c->awoken) c->OnDestroy();
  }
  Transform& t = root.transform();
  Transform* parent = t.Parent();
  // Detach() picks the list by the parent pointer, so the pointer is cleared only afterwards.
  t.Detach();
  t.parent = nullptr;
  if (parent)
    for (auto& c : parent->gameObject().Components())
      if (c && c->Alive()) c->OnTransformChildrenChanged();
}

void World::Release(std::vector<GameObject*>& order) {
  for (GameObject* o : order) {
    for (auto& c : o->components) {
      if (!c) continue;
      CancelCalls(*c);
      StopRoutines(*c);
      // Set to null rather than erased, because RunStarts() or RunUpdates() may be walking this
      // list by index.
      if (c->updateSlot != kNoSlot) updateOrder[c->updateSlot] = nullptr;
      c->MarkDead();
    }
    o->MarkDead();
    auto& list = o->IsAsset() ? assets : objects;
    // The object moves to the graveyard instead of being freed, since one of its own methods may
    // still be on the call stack. The slot check passes over an object that has already been moved
    // out.
    if (o->slot < list.size() && list[o->slot].get() == o) graveyard.push_back(std::move(list[o->slot]));
  }
}

void World::DestroyNow(GameObject& object) {
  if (!object.Alive()) return;
  std::vector<GameObject*> order;
  Ref<GameObject> guard(&object);
  DestroyTree(object, order);
  Release(order);
}

void World::FlushDestroyed() {
  // Repeats until both queues stay empty, because OnDisable() and OnDestroy() may request further
  // destruction. Each queue is moved out first, so new requests land in a fresh one.
  while (!destroyQueue.empty() || !componentDestroyQueue.empty()) {
    auto components = std::move(componentDestroyQueue);
    componentDestroyQueue.clear();
    for (Component* c : components) {
      // A component whose object was destroyed earlier in the frame is dead here but still in
      // memory, as the graveyard is emptied only after this loop.
      if (!c->Alive()) continue;
      if (c->liveEnabled) {
        c->liveEnabled = false;
        c->OnDisable();
      }
      if (c->awoken) c->OnDestroy();
      CancelCalls(*c);
      StopRoutines(*c);
      if (c->updateSlot != kNoSlot) updateOrder[c->updateSlot] = nullptr;
      c->MarkDead();
      auto& list = c->gameObject().components;
      for (auto& slot : list)
        if (slot.get() == c) {
          // Held until the block ends, so the component is deleted after the list has closed its
          // gap. The erase invalidates the loop over the list, hence the break.
          auto dead = std::move(slot);
          list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
          break;
        }
    }
    auto queued = std::move(destroyQueue);
    destroyQueue.clear();
    for (GameObject* o : queued) {
      Ref<GameObject> alive(o);
      if (alive) DestroyNow(*o);
    }
  }
  graveyard.clear();

  // Compact the lists the destruction left holes in.
  if (std::find(objects.begin(), objects.end(), nullptr) != objects.end()) {
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
    // Slots have to match the new positions, since Release() trusts them.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->slot = i;
  }
  if (std::find(assets.begin(), assets.end(), nullptr) != assets.end()) {
    assets.erase(std::remove(assets.begin(), assets.end(), nullptr), assets.end());
    for (std::size_t i = 0; i < assets.size(); ++i) assets[i]->slot = i;
  }
  if (std::find(updateOrder.begin(), updateOrder.end(), nullptr) != updateOrder.end()) {
    updateOrder.erase(std::remove(updateOrder.begin(), updateOrder.end(), nullptr), updateOrder.end());
    for (std::size_t i = 0; i < updateOrder.size(); ++i) updateOrder[i]->updateSlot = i;
  }
  routines.erase(std::remove_if(routines.begin(), routines.end(),
                                [](const std::unique_ptr<RoutineEntry>& r) {
                                  // Frames of stopped routines are freed here and not where they
                                  // are stopped, because a routine can stop itself while its own
                                  // frame is running.
                                  if (!r->stopped) return false;
                                  for (auto h : r->stack) h.destroy();
                                  return true;
                                }),
                 routines.end());
}

GameObject* World::Find(std::string_view name) const {
  // Objects stay in creation order, so the oldest active one wins when names repeat.
  for (const auto& o : objects)
    if (o && o->Alive() && o->ActiveInHierarchy() && o->Name() == name) return o.get();
  return nullptr;
}

// ---------------------------------------------------------------- scenes

int World::CreateScene(const std::string& name) {
  const int handle = nextSceneHandle++;
  scenes[handle] = SceneInfo{handle, name, {}};
  if (name != "DontDestroyOnLoad") activeScene = handle;
  return handle;
}

const SceneInfo* World::ActiveScene() const { return FindScene(activeScene); }

const SceneInfo* World::FindScene(int handle) const {
  auto it = scenes.find(handle);
  return it == scenes.end() ? nullptr : &it->second;
}

std::vector<const SceneInfo*> World::LoadedScenes() const {
  std::vector<const SceneInfo*> out;
  for (const auto& [handle, scene] : scenes)
    if (handle != 0) out.push_back(&scene);
  return out;
}

void World::UnloadScene(int handle) {
  // A copy, because DestroyNow() takes each root out of the scene's own list; the Ref below covers
  // roots that another root's callback has already destroyed.
  auto roots = RootsOf(handle);
  for (Transform* root : roots) {
    Ref<Transform> alive(root);
    if (alive) DestroyNow(root->gameObject());
  }
  if (handle != 0 && handle != survivingScene) scenes.erase(handle);
}

bool World::LoadScene(const std::string& name, LoadSceneMode mode) { return DoLoadScene(name, mode); }

AsyncOperationPtr World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  pendingLoads.push_back({name, mode, op, timeClock.frameCount});
  return op;
}

void World::RunPendingLoads() {
  std::vector<PendingLoad> due;
  for (auto it = pendingLoads.begin(); it != pendingLoads.end();) {
    // A load asked for in frame 5 runs at the start of frame 6. Due loads are taken out before any
    // of them runs, since loading can run callbacks that queue more.
    if (it->frame < timeClock.frameCount) {
      due.push_back(std::move(*it));
      it = pendingLoads.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& load : due) load.operation->Complete(DoLoadScene(load.name, load.mode));
}

bool World::DoLoadScene(const std::string& name, LoadSceneMode mode) {
  SceneFile file;
  // The file is read before anything is unloaded, so a scene that can't be read leaves the loaded
  // ones in place.
  if (!file.Read(resourceStore->ScenePath(name))) {
    Log::Error("Scene '" + name + "' couldn't be loaded: " + file.Error());
    return false;
  }
  if (mode == LoadSceneMode::Single) {
    std::vector<int> handles;
    for (auto& [handle, scene] : scenes)
      if (handle != 0 && handle != survivingScene) handles.push_back(handle);
    for (int handle : handles) UnloadScene(handle);
  }
  const int previous = activeScene;
  const int handle = CreateScene(name);
  const bool ok = file.Instantiate(*this, handle);
  // The new scene is active while its objects are made; an additive load then hands the role back,
  // provided the previous scene is still loaded.
  if (mode == LoadSceneMode::Additive && FindScene(previous)) activeScene = previous;
  if (!ok) Log::Error("Scene '" + name + "' couldn't be loaded: " + file.Error());
  return ok;
}

// ---------------------------------------------------------------- delayed calls

void World::ScheduleCall(Component& owner, std::string key, float seconds, std::function<void()> call) {
  // The due time is on the scaled clock, so a delay stands still while the time scale is 0. The
  // frame number holds back even a zero delay until the next frame.
  calls.push_back({&owner, owner.Token(), std::move(key), timeClock.time + seconds, timeClock.frameCount,
                   nextSequence++, std::move(call)});
}

void World::CancelCalls(const Component& owner) {
  calls.erase(std::remove_if(calls.begin(), calls.end(), [&](const DelayedCall& c) { return c.owner == &owner; }),
              calls.end());
}

void World::CancelCalls(const Component& owner, std::string_view key) {
  calls.erase(std::remove_if(calls.begin(), calls.end(),
                             [&](const DelayedCall& c) { return c.owner == &owner && c.key == key; }),
              calls.end());
}

bool World::HasCall(const Component& owner, std::string_view key) const {
  return std::any_of(calls.begin(), calls.end(), [&](const DelayedCall& c) {
    return c.owner == &owner && c.token->alive && c.key == key;
  });
}

void World::RunDelayedCalls() {
  // The small margin absorbs rounding in the summed clock, which could otherwise cost a call one
  // more frame.
  const double now = timeClock.time + 1e-9;
  for (;;) {
    // The list is searched afresh for each call, as a call may add or cancel others. The earliest
    // due goes first, then the lowest sequence: with the clock at 1.5, a call due at 1.1 runs
    // before one due at 1.2. Calls added meanwhile carry this frame's number, so the loop ends.
    auto best = calls.end();
    for (auto it = calls.begin(); it != calls.end(); ++it) {
      if (!it->token->alive || it->frame >= timeClock.frameCount || it->due > now) continue;
      if (best == calls.end() || it->due < best->due || (it->due == best->due && it->sequence < best->sequence))
        best = it;
    }
    if (best == calls.end()) break;
    // Taken out before it runs, so the call can schedule its own key again and HasCall() no longer
    // counts it.
    auto call = std::move(best->call);
    calls.erase(best);
    call();
  }
  calls.erase(std::remove_if(calls.begin(), calls.end(), [](const DelayedCall& c) { return !c.token->alive; }),
              calls.end());
}

// ---------------------------------------------------------------- routines

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  h.promise().wait = RoutineWait::Of(WaitKind::Seconds);
  h.promise().wait.until = World::Current().clock().time + seconds - 1e-9;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  h.promise().wait = RoutineWait::Of(WaitKind::NextFrame);
  h.promise().wait.frame = World::Current().clock().frameCount;
}

RoutineId World::StartRoutine(Component& owner, Routine routine) {
  if (!owner.gameObject().ActiveInHierarchy() || owner.gameObject().IsAsset()) {
    Log::Error("Routine couldn't be started because the scene object '" + owner.gameObject().Name() +
               "' is inactive");
    return 0;
  }
  // From here the world owns the coroutine frame and must destroy it.
  auto handle = routine.Release();
  if (!handle) return 0;
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId++;
  entry->owner = &owner;
  entry->token = owner.Token();
  entry->stack.push_back(handle);
  RoutineEntry* raw = entry.get();
  routines.push_back(std::move(entry));
  const RoutineId id = raw->id;
  // Runs at once up to the first wait, so the routine may already be over when its id is returned.
  // The entry lives on the heap, so raw stays valid if the list grows meanwhile.
  Resume(*raw);
  return id;
}

// The stack holds nested routines, innermost last. When A waits for B it becomes A, B; once B
// finishes it is popped and A goes on in the same call. The stopped flag is read each turn because
// the resumed code can stop its own routine.
bool World::Resume(RoutineEntry& entry) {
  while (!entry.stack.empty() && !entry.stopped) {
    Routine::Handle top = entry.stack.back();
    // Cleared because an outer routine coming back still holds the wait for its inner one, whose
    // handle has already been taken.
    top.promise().wait = RoutineWait();
    top.resume();
    // A failure in an inner routine ends the whole stack; it isn't passed on to the outer one.
    if (top.promise().error) {
      try {
        std::rethrow_exception(top.promise().error);
      } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
      } catch (...) {
        Log::Error("Routine failed");
      }
      entry.stopped = true;
      break;
    }
    if (top.done()) {
      top.destroy();
      entry.stack.pop_back();
      continue;  // the outer routine goes on at once
    }
    if (top.promise().wait.kind == WaitKind::Routine) {
      entry.stack.push_back(std::exchange(top.promise().inner, {}));
      continue;  // the inner routine runs at once up to its first wait
    }
    break;
  }
  if (entry.stack.empty()) entry.stopped = true;
  return !entry.stopped;
}

bool World::WaitOver(const RoutineWait& wait, bool endOfFrame) const {
  // End-of-frame waits are looked at only in the pass after rendering, and the other kinds only in
  // the earlier one.
  if ((wait.kind == WaitKind::EndOfFrame) != endOfFrame) return false;
  switch (wait.kind) {
    case WaitKind::Seconds: return timeClock.time >= wait.until;
    case WaitKind::NextFrame: return timeClock.frameCount > wait.frame;
    case WaitKind::Until: return wait.condition();
    case WaitKind::Operation: return !wait.operation || wait.operation->IsDone();
    case WaitKind::Routine: return false;
    default: return true;
  }
}

void World::RunRoutines(bool endOfFrame) {
  // Routines started during this pass have already run to their first wait and are first checked
  // in a later pass.
  const std::size_t count = routines.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry* entry = routines[i].get();
    if (entry->stopped) continue;
    if (!entry->token->alive) {
      entry->stopped = true;
      continue;
    }
    if (entry->stack.empty() || !WaitOver(entry->stack.back().promise().wait, endOfFrame)) continue;
    Resume(*entry);
  }
}

// Inner routines have no entry of their own, so stopping an id stops the whole stack under it.
void World::StopRoutine(RoutineId id) {
  for (auto& r : routines)
    if (r->id == id) r->stopped = true;
}

void World::StopRoutines(const Component& owner) {
  for (auto& r : routines)
    if (r->owner == &owner) r->stopped = true;
}

bool World::RoutineRunning(RoutineId id) const {
  // A stopped entry stays listed until the next flush, so being found by id isn't enough.
  return std::any_of(routines.begin(), routines.end(),
                     [id](const std::unique_ptr<RoutineEntry>& r) { return r->id == id && !r->stopped; });
}

}  // namespace Engine
