#pragma once
// The UI's per-world state and frame steps: the live canvases and input dispatchers, and the
// queue of layouts to rebuild. The dispatcher runs in the UIEvents phase; canvases follow the
// screen and pending layouts are rebuilt in the AfterLateUpdate phase.
#include <vector>

#include "platform/engine/Object.h"

namespace Engine {

class World;
class Canvas;
class EventSystem;
class RectTransform;

class UIModule {
 public:
  explicit UIModule(World& world);
  UIModule(const UIModule&) = delete;
  UIModule& operator=(const UIModule&) = delete;

  static UIModule& Of(World& world);
  static UIModule& Current();

  // Live canvases in the order they were enabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(const Canvas& canvas);
  const std::vector<Canvas*>& Canvases() const { return canvases; }

  // Live dispatchers in the order they were enabled; the first is the current one.
  void AddEventSystem(EventSystem& system);
  void RemoveEventSystem(const EventSystem& system);
  void MakeCurrent(EventSystem& system);
  EventSystem* CurrentEventSystem() const { return eventSystems.empty() ? nullptr : eventSystems.front(); }

  // Layout roots waiting for the next rebuild; marks made while rebuilding are dropped (the
  // rebuild that runs brings them up to date).
  void QueueLayout(RectTransform& root);
  bool RebuildingLayout() const { return rebuildingLayout; }
  void SetRebuildingLayout(bool value) { rebuildingLayout = value; }
  void RebuildPendingLayouts();

  // Root screen-space canvases take the screen size and their scalers' factors.
  void UpdateCanvases();

 private:
  std::vector<Canvas*> canvases;
  std::vector<EventSystem*> eventSystems;
  std::vector<Ref<RectTransform>> pendingLayouts;
  bool rebuildingLayout = false;
};

}  // namespace Engine
