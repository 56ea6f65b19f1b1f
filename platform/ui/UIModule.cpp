/*
 * Keeps the canvases, event systems and pending layout roots of one world and hooks their work
 * into two frame phases. Input runs first, through the current event system and then the keyboard;
 * late in the frame canvases are sized, queued layouts rebuilt and the ring placed. Canvases and
 * event systems are held as plain pointers, so they must be removed before they are destroyed.
 */
#include "platform/ui/UIModule.h"

#include <algorithm>

#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyboardNavigation.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Engine {

UIModule::UIModule(World& world) : world(world), navigation(std::make_unique<KeyboardNavigation>(world)) {
  world.AddSystem(FramePhase::UIEvents, [this] {
    // Without an event system the keyboard is not processed either.
    if (EventSystem* system = CurrentEventSystem()) {
      system->Process();
      navigation->ProcessKeys();
    }
  });
  // The order matters: layouts are computed from canvases already fitted to the screen, and the
  // ring is placed once the layouts have settled.
  world.AddSystem(FramePhase::AfterLateUpdate, [this] {
    UpdateCanvases();
    RebuildPendingLayouts();
    navigation->PlaceRing();
  });
}

// Defined here because unique_ptr needs the complete KeyboardNavigation to delete it; the header
// only declares that class.
UIModule::~UIModule() = default;

void UIModule::SetTextScale(float value) {
  // Stored before the texts are told, so one that asks for the scale while reacting reads the new
  // value.
  if (value == textScale) return;
  textScale = value;
  for (Text* text : world.FindObjectsOfType<Text>(true)) text->OnTextScaleChanged();
}

UIModule& UIModule::Of(World& world) { return world.Subsystem<UIModule>(); }
UIModule& UIModule::Current() { return Of(World::Current()); }

void UIModule::AddCanvas(Canvas& canvas) {
  if (std::find(canvases.begin(), canvases.end(), &canvas) == canvases.end()) canvases.push_back(&canvas);
}

void UIModule::RemoveCanvas(const Canvas& canvas) {
  canvases.erase(std::remove(canvases.begin(), canvases.end(), &canvas), canvases.end());
}

void UIModule::AddEventSystem(EventSystem& system) {
  if (std::find(eventSystems.begin(), eventSystems.end(), &system) == eventSystems.end())
    eventSystems.push_back(&system);
}

void UIModule::RemoveEventSystem(const EventSystem& system) {
  eventSystems.erase(std::remove(eventSystems.begin(), eventSystems.end(), &system), eventSystems.end());
}

// Taking the system out first avoids a second entry; the others keep their order behind it.
void UIModule::MakeCurrent(EventSystem& system) {
  RemoveEventSystem(system);
  eventSystems.insert(eventSystems.begin(), &system);
}

void UIModule::QueueLayout(RectTransform& root) {
  for (const auto& queued : pendingLayouts)
    if (queued.Get() == &root) return;
  pendingLayouts.emplace_back(&root);
}

void UIModule::RebuildPendingLayouts() {
  // The queue is moved out so that a QueueLayout call during the rebuild cannot invalidate the
  // loop below.
  auto queue = std::move(pendingLayouts);
  pendingLayouts.clear();
  // Counts the ancestors: 0 for a top-level object, and also for a reference that no longer
  // resolves. Sorting by it rebuilds outer roots before those nested in them.
  const auto depth = [](const Ref<RectTransform>& r) {
    int d = 0;
    for (const Transform* t = r.Get(); t && t->Parent(); t = t->Parent()) ++d;
    return d;
  };
  std::stable_sort(queue.begin(), queue.end(),
                   [&](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return depth(a) < depth(b); });
  for (const auto& root : queue)
    if (RectTransform* rect = root.Get(); rect && rect->gameObject().ActiveInHierarchy())
      LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void UIModule::UpdateCanvases() {
  // A copy, so canvases may be added or removed while the loop runs; each reference is checked
  // again at its turn.
  const std::vector<Ref<Canvas>> live(canvases.begin(), canvases.end());
  for (const auto& ref : live) {
    Canvas* canvas = ref.Get();
    if (!canvas || !canvas->IsLive() || !canvas->IsRootCanvas()) continue;
    if (auto* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->IsLive()) scaler->Handle();
    canvas->UpdateScreenRect();
  }
}

}  // namespace Engine
