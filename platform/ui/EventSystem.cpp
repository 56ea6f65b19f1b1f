/*
 * Turns the frame's touches or mouse state into pointer events on UI objects and keeps the
 * selected object. Process picks the input source; a pointer's record in `pointers` gets a new ray
 * cast and then goes through press, move and drag handling, in that order, because later steps
 * read what earlier ones stored. Pointer events go out through Deliver and DeliverUp, which fall
 * silent once the dispatcher is no longer live. The flags processing, releasePending and releasing
 * put off the clean-up after a disabling handler until the dispatch has returned.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/math/VectorMath.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/UIDrawOrder.h"
#include "platform/ui/UIModule.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::EventSystem, "EventSystem")

namespace {
// Seconds between two presses, not between clicks; a gap of exactly this length already starts a
// new count.
constexpr float kDoubleClickTime = 0.3f;
}  // namespace

// The releasing flag lets the closing events of ReleaseAll through even when the dispatcher is no
// longer live.
template <class Handler, class Call>
void EventSystem::Deliver(GameObject* object, Call&& call) {
  if (IsLive() || releasing) ExecuteEvents::Execute<Handler>(object, call);
}

template <class Handler, class Call>
GameObject* EventSystem::DeliverUp(GameObject* object, Call&& call) {
  if (!IsLive() && !releasing) return nullptr;
  return ExecuteEvents::ExecuteHierarchy<Handler>(object, call);
}

GameObject* BaseEventData::SelectedObject() const { return eventSystem ? eventSystem->CurrentSelectedGameObject() : nullptr; }

void EventSystem::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.AddProperty("pixelDragThreshold", &EventSystem::PixelDragThreshold, &EventSystem::SetPixelDragThreshold);
}

EventSystem* EventSystem::Current() {
  World* world = World::CurrentOrNull();
  return world ? UIModule::Of(*world).CurrentEventSystem() : nullptr;
}

void EventSystem::MakeCurrent() {
  if (IsLive()) UIModule::Of(gameObject().world()).MakeCurrent(*this);
}

void EventSystem::OnEnable() { UIModule::Of(gameObject().world()).AddEventSystem(*this); }

void EventSystem::OnDisable() {
  UIModule::Of(gameObject().world()).RemoveEventSystem(*this);
  // Disabled by a handler: the frame's remaining events are not delivered, and the pointers
  // are released once the dispatch has unwound.
  if (processing) releasePending = true;
  else ReleaseAll();
}

// The old object is still the current selection while its deselect handlers run; the new one
// already is while its select handlers run. A call made from either handler returns at once, which
// prevents endless recursion. Passing null just clears the selection.
void EventSystem::SetSelectedGameObject(GameObject* object) {
  if (selecting) return;
  if (object == selected.Get()) return;
  selecting = true;
  BaseEventData data(this);
  ExecuteEvents::Execute<IDeselectHandler>(selected.Get(), [&](IDeselectHandler& h) { h.OnDeselect(data); });
  selected = object;
  ExecuteEvents::Execute<ISelectHandler>(object, [&](ISelectHandler& h) { h.OnSelect(data); });
  selecting = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const Vector2& screenPosition) const {
  return UIDrawOrder::Raycast(gameObject().world(), screenPosition);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* data = PointerData(pointerId);
  return data && data->pointerCurrentRaycast.gameObject;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = pointers.find(pointerId);
  return it == pointers.end() ? nullptr : it->second.get();
}

PointerEventData& EventSystem::Data(int pointerId, bool& created) {
  auto& slot = pointers[pointerId];
  created = !slot;
  if (created) {
    slot = std::make_unique<PointerEventData>(this);
    slot->pointerId = pointerId;
  }
  return *slot;
}

void EventSystem::UpdatePointer(PointerEventData& data, const Vector2& position, bool created) {
  data.Reset();
  // A new record starts at (0, 0), so without this case a finger first seen at (300, 200) would
  // appear to have moved by (300, 200).
  data.delta = created ? Vector2(0, 0) : position - data.position;
  data.position = position;
  const auto hits = RaycastAll(position);
  data.pointerCurrentRaycast = hits.empty() ? RaycastResult() : hits.front();
}

void EventSystem::Process() {
  if (!IsLive() || !IsActiveAndEnabled()) return;
  // While this is set, OnDisable leaves the pointer map alone, so the record references held by
  // the methods below stay valid when a handler disables the dispatcher.
  processing = true;
  if (Input::TouchCount() > 0) ProcessTouches();
  else if (!Application::IsMobilePlatform()) ProcessMouse();
  processing = false;
  if (releasePending) ReleaseAll();
}

void EventSystem::ProcessTouches() {
  const std::vector<Touch> touches = Input::Touches();
  for (const Touch& touch : touches) {
    if (!IsLive()) break;  // disabled by a handler: the rest is released afterwards
    bool created = false;
    PointerEventData& data = Data(touch.fingerId, created);
    data.button = InputButton::Left;
    data.scrollDelta = {0, 0};
    UpdatePointer(data, touch.position, created);
    const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    ProcessPress(data, touch.phase == TouchPhase::Began, released, true, touch.phase == TouchPhase::Canceled);
    // ProcessPress has already sent the exits. Going on would enter the element again through
    // ProcessMove and use a record that no longer exists.
    if (released) {
      pointers.erase(touch.fingerId);
      continue;
    }
    ProcessMove(data);
    ProcessDrag(data);
  }
}

void EventSystem::ProcessMouse() {
  static const int ids[3] = {MouseLeftId, MouseRightId, MouseMiddleId};
  bool created = false;
  PointerEventData& left = Data(MouseLeftId, created);
  left.button = InputButton::Left;
  UpdatePointer(left, Input::MousePosition(), created);
  left.scrollDelta = Input::MouseScrollDelta();
  // The loop index serves as the button number for Input, the InputButton value and the index into
  // ids, so the three orders must agree.
  for (int b = 0; b < 3 && IsLive(); ++b) {
    bool fresh = false;
    PointerEventData& data = b == 0 ? left : Data(ids[b], fresh);
    if (b > 0) {
      data.Reset();
      data.button = static_cast<InputButton>(b);
      data.position = left.position;
      data.delta = left.delta;
      data.scrollDelta = {0, 0};
      data.pointerCurrentRaycast = left.pointerCurrentRaycast;
    }
    ProcessPress(data, Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b), false);
    if (b == 0) ProcessMove(data);
    ProcessDrag(data);
  }
  if (left.IsScrolling()) {
    GameObject* target = ExecuteEvents::GetEventHandler<IScrollHandler>(left.pointerCurrentRaycast.gameObject.Get());
    Deliver<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(left); });
  }
}

// Compares the nearest select handler, not the pressed object, so a press on a plain child of the
// selected object keeps the selection. A press on nothing gives null and clears it.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
  if (ExecuteEvents::GetEventHandler<ISelectHandler>(pressed) != selected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool touch, bool canceled) {
  GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
  if (pressed) {
    data.eligibleForClick = true;
    // With no delta, ProcessDrag returns early, so a drag does not begin in the frame of the
    // press.
    data.delta = {0, 0};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    // Runs before pointer-down, so that a handler selecting its own object there does not lose the
    // selection again.
    DeselectIfSelectionChanged(current);
    if (data.pointerEnter.Get() != current) HandleEnterExit(data, current);

    GameObject* newPressed =
        DeliverUp<IPointerDownHandler>(current, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    const float now = Time::UnscaledTime();
    // While the record lasts, a second press on the same object 0.2 s after the first gives 2;
    // after 0.5 s, or on another object, the count returns to 1.
    data.clickCount = newPressed && newPressed == data.lastPress.Get() && now - data.clickTime < kDoubleClickTime
                          ? data.clickCount + 1
                          : 1;
    data.clickTime = now;
    data.pointerPress = newPressed;
    data.rawPointerPress = current;
    // This may be an ancestor of the pressed object, such as a scrolling list around a button. Its
    // handler hears of the press now and can turn useDragThreshold off to have the drag begin at
    // the first movement.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    Deliver<IInitializePotentialDragHandler>(
        data.pointerDrag.Get(), [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
  }
  if (released) {
    GameObject* press = data.pointerPress.Get();
    Deliver<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
    if (!canceled && press && press == clickHandler && data.eligibleForClick) {
      Deliver<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    } else if (!canceled && data.pointerDrag && data.dragging) {
      DeliverUp<IDropHandler>(current, [&](IDropHandler& h) { h.OnDrop(data); });
    }
    data.eligibleForClick = false;
    if (press) data.lastPress = press;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    // End-drag comes after the drop and before the drag fields are reset, so both handlers can
    // still read pointerDrag and see dragging set.
    if (data.pointerDrag && data.dragging)
      Deliver<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    data.dragging = false;
    data.pointerDrag = nullptr;
    if (touch) {
      HandleEnterExit(data, nullptr);
    } else if (data.pointerEnter.Get() != current) {
      HandleEnterExit(data, nullptr);
      HandleEnterExit(data, current);
    }
  }
}

void EventSystem::ProcessMove(PointerEventData& data) { HandleEnterExit(data, data.pointerCurrentRaycast.gameObject.Get()); }

void EventSystem::ProcessDrag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointerDrag) return;
  if (!data.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to spare the root. With the threshold at 10, a move of (6, 7) gives 85 <
    // 100 and waits, while (6, 8) gives 100 and begins the drag.
    if (data.useDragThreshold && SqrDistance(data.pressPosition, data.position) < threshold * threshold) return;
    Deliver<IBeginDragHandler>(data.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    data.dragging = true;
    data.eligibleForClick = false;  // a drag takes the press: no click, even on the drag handler
  }
  // When the drag handler is not the pressed object, the press ends here; when it is the same,
  // pointerPress stays and the pointer-up comes at the release.
  if (data.pointerPress != data.pointerDrag) {
    Deliver<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
  }
  Deliver<IDragHandler>(data.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

namespace {
// Null when either object is null or they share no ancestor, which makes the loops in
// HandleEnterExit run to the top of the hierarchy.
Transform* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t = &a->transform(); t; t = t->Parent())
    if (b->transform().IsChildOf(t)) return t;
  return nullptr;
}
}  // namespace

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* newEnter) {
  // With no new element, or no entered one on record, everything in hovered gets its exit. The
  // loop runs over a copy because handlers receive data and could change the list.
  if (!newEnter || !data.pointerEnter) {
    const auto hovered = data.hovered;
    for (const auto& h : hovered)
      Deliver<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
    data.hovered.clear();
    if (!newEnter) {
      data.pointerEnter = nullptr;
      return;
    }
  }
  if (data.pointerEnter.Get() == newEnter) return;
  // For siblings C and D under B, moving from C to D finds B: C gets the exit, D the enter, and B
  // hears nothing.
  Transform* root = CommonRoot(data.pointerEnter.Get(), newEnter);
  if (GameObject* old = data.pointerEnter.Get()) {
    for (Transform* t = &old->transform(); t && t != root; t = t->Parent()) {
      GameObject* o = &t->gameObject();
      Deliver<IPointerExitHandler>(o, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
      data.hovered.erase(std::remove(data.hovered.begin(), data.hovered.end(), Ref<GameObject>(o)), data.hovered.end());
    }
  }
  data.pointerEnter = newEnter;
  for (Transform* t = &newEnter->transform(); t && t != root; t = t->Parent()) {
    GameObject* o = &t->gameObject();
    Deliver<IPointerEnterHandler>(o, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
    data.hovered.emplace_back(o);
  }
}

void EventSystem::ReleaseAll() {
  releasePending = false;
  releasing = true;
  // Taking the records out first means handlers called below find no tracked pointers and cannot
  // disturb the loop.
  auto released = std::move(pointers);
  pointers.clear();
  for (auto& entry : released) {
    PointerEventData& data = *entry.second;
    Deliver<IPointerUpHandler>(data.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (data.dragging)
      Deliver<IEndDragHandler>(data.pointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    HandleEnterExit(data, nullptr);
  }
  SetSelectedGameObject(nullptr);
  releasing = false;
}

}  // namespace Engine
