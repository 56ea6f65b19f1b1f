#pragma once
// The UI's per-world state and frame steps: the live canvases and input dispatchers, the
// queue of layouts to rebuild, the keyboard focus and the scale of every text. The dispatcher
// and then the keyboard run in the UIEvents phase; canvases follow the screen, pending layouts
// are rebuilt and the focus ring is placed in the AfterLateUpdate phase.
#include <memory>
#include <vector>

#include "platform/engine/Object.h"

namespace Engine {

class World;
class Canvas;
class KeyboardNavigation;
class EventSystem;
class RectTransform;

class UIModule {
 public:
  explicit UIModule(World& world);
  ~UIModule();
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

  KeyboardNavigation& Navigation() { return *navigation; }

  // Every text is drawn at its font size times this factor, or smaller where the larger size
  // would leave its rectangle (see Text). Changing it lays every text out again.
  float TextScale() const { return textScale; }
  void SetTextScale(float value);

 private:
  World& world;
  std::unique_ptr<KeyboardNavigation> navigation;
  float textScale = 1;
  std::vector<Canvas*> canvases;
  std::vector<EventSystem*> eventSystems;
  std::vector<Ref<RectTransform>> pendingLayouts;
  bool rebuildingLayout = false;
};

}  // namespace Engine
