/*
 * Turns key presses into a focused control, a simulated click and an outline on the screen.
 * Stepping, moving and pressing each ask Controls for a fresh list, so a control that was covered,
 * disabled or moved since the last key is noticed without any notification. ProcessKeys changes
 * the focus and PlaceRing later draws whatever is focused by then; the two share the focused
 * reference. The ring's objects are built on first use and then reused.
 */
#include "platform/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Platform.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIModule.h"

namespace Engine {

namespace {

// Drawn over every other canvas.
constexpr int RingSortingOrder = std::numeric_limits<short>::max();
// A dark outer line and a bright inner one, visible on light and dark panels alike.
const Color RingOuterColor{0.08f, 0.06f, 0.05f, 1};
const Color RingInnerColor{1.0f, 0.71f, 0.0f, 1};
// Line widths in inches.
constexpr float RingOuterInches = 1.0f / 96;
// At 96 dpi the lines are 1 and 3 pixels wide, at 192 dpi 2 and 6.
constexpr float RingInnerInches = 3.0f / 96;

// A candidate with its screen rectangle and draw order read once, so that the sorts compare fixed
// values.
struct Control {
  Selectable* selectable;
  Rect rect;
  int order;  // the draw order of the canvas that draws it
};

// Without a RectTransform the result is an empty rectangle, which Controls then filters out.
Rect ScreenRectOf(const Selectable& s) {
  const RectTransform* rect = RectTransformOf(s);
  return rect ? RectTransformUtility::ScreenRect(*rect) : Rect();
}

bool ShiftHeld() { return Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift); }

bool PointerPressed() {
  if (Input::GetMouseButtonDown(0) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonDown(2)) return true;
  for (const Touch& t : Input::Touches())
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

// Rows from the top: a control joins the row of the first control above it whose vertical
// extent holds its centre; each row runs left to right.
std::vector<Control> RowsInReadingOrder(std::vector<Control> controls) {
  // Sorting by top edge makes the first control of a row its highest. With vertical extents
  // 80..100, 75..95 and 50..70, the second centre, 85, falls within the first extent and shares
  // its row; the third, 60, opens a new one.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const Control& a, const Control& b) { return a.rect.YMax() > b.rect.YMax(); });
  std::size_t rowStart = 0;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Rect& first = controls[rowStart].rect;
    const float centre = controls[i].rect.Center().y;
    if (i > rowStart && (centre < first.YMin() || centre > first.YMax())) {
      // A row is sorted by its left edges once it is closed. Until then its highest control must
      // stay at rowStart, because the centres are tested against it.
      std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(rowStart),
                       controls.begin() + static_cast<std::ptrdiff_t>(i),
                       [](const Control& a, const Control& b) { return a.rect.XMin() < b.rect.XMin(); });
      rowStart = i;
    }
  }
  // The last row has no control after it to close it. For an empty list this sorts an empty range.
  std::stable_sort(controls.begin() + static_cast<std::ptrdiff_t>(rowStart), controls.end(),
                   [](const Control& a, const Control& b) { return a.rect.XMin() < b.rect.XMin(); });
  return controls;
}

// The controls of the canvas drawn on top first (the screen's own controls before, say, labels
// drawn over the 3D view), each canvas's in reading order.
std::vector<Control> InReadingOrder(std::vector<Control> controls) {
  // Brings equal orders together, which the search for the end of each run below depends on.
  // Canvases that share an order are read as one group.
  std::stable_sort(controls.begin(), controls.end(), [](const Control& a, const Control& b) { return a.order > b.order; });
  std::vector<Control> ordered;
  ordered.reserve(controls.size());
  for (auto begin = controls.begin(); begin != controls.end();) {
    const auto end = std::find_if(begin, controls.end(), [&](const Control& c) { return c.order != begin->order; });
    for (const Control& c : RowsInReadingOrder(std::vector<Control>(begin, end))) ordered.push_back(c);
    begin = end;
  }
  return ordered;
}

}  // namespace

KeyboardNavigation::KeyboardNavigation(World& world) : world(world) {}

KeyboardNavigation& KeyboardNavigation::Current() { return UIModule::Current().Navigation(); }

void KeyboardNavigation::TakeArrowKeys(Component& owner, std::function<bool()> taking) {
  auto& owners = UIModule::Of(owner.gameObject().world()).Navigation().arrowOwners;
  // The same pass drops entries whose owner is gone, so dead owners do not pile up across calls.
  owners.erase(std::remove_if(owners.begin(), owners.end(),
                              [&](const ArrowOwner& o) { return !o.owner || o.owner.Get() == &owner; }),
               owners.end());
  owners.push_back({Ref<Component>(&owner), std::move(taking)});
}

// The condition is asked on each call, so an owner can give the arrows back for a while without
// unregistering. An entry without a condition holds them whenever its owner is active and enabled.
bool KeyboardNavigation::ArrowKeysTaken() const {
  for (const ArrowOwner& o : arrowOwners)
    if (Component* c = o.owner.Get(); c && c->IsActiveAndEnabled() && (!o.taking || o.taking())) return true;
  return false;
}

std::vector<Selectable*> KeyboardNavigation::Controls() const {
  const EventSystem* dispatcher = EventSystem::Current();
  // Reachability is decided by raycasts, so without an event system there are no controls.
  if (!dispatcher) return {};
  const Rect screen(0, 0, static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
  std::vector<Control> controls;
  for (Selectable* s : world.FindObjectsOfType<Selectable>()) {
    if (!s->IsActiveAndEnabled() || !s->IsInteractable()) continue;
    const Rect rect = ScreenRectOf(*s);
    // The centre decides: a control partly on the screen is left out if its centre is off it.
    // These cheap tests come before the raycast.
    if (rect.Width() <= 0 || rect.Height() <= 0 || !screen.Contains(rect.Center())) continue;
    const std::vector<RaycastResult> hits = dispatcher->RaycastAll(rect.Center());
    if (hits.empty() || !hits.front().gameObject) continue;
    const Transform& top = hits.front().gameObject->transform();
    // The topmost hit may be the control itself or something below it in the hierarchy, such as a
    // button's label. Anything else on top covers the control.
    if (&top != &s->transform() && !top.IsChildOf(&s->transform())) continue;
    const Canvas* canvas = Canvas::Of(s->gameObject());
    controls.push_back({s, rect, canvas ? canvas->RenderOrder() : 0});
  }
  std::vector<Selectable*> out;
  for (const Control& c : InReadingOrder(std::move(controls))) out.push_back(c.selectable);
  return out;
}

Selectable* KeyboardNavigation::Focused() const { return focused.Get(); }

// Accepts the control unchecked; whether it can be reached is tested when a key next uses it.
void KeyboardNavigation::Focus(Selectable* control) { focused = control; }

Rect KeyboardNavigation::RingRect() const { return ring && ring->ActiveSelf() ? ringRect : Rect(); }

void KeyboardNavigation::ProcessKeys() {
  // A pointer press also ends key handling for this frame, so a Tab arriving with it is ignored.
  if (PointerPressed()) {
    focused = nullptr;
    return;
  }
  // A text entry being edited takes every key until Return ends the edit.
  if (const EventSystem* dispatcher = EventSystem::Current())
    if (const GameObject* selected = dispatcher->CurrentSelectedGameObject())
      if (const auto* field = selected->GetComponent<InputField>(); field && field->IsFocused()) return;
  // Tab and the arrows come before Return, so a Return in the same frame presses the newly focused
  // control.
  if (Input::GetKeyDown(KeyCode::Tab)) Step(ShiftHeld() ? -1 : 1);
  if (!ArrowKeysTaken()) {
    if (Input::GetKeyDown(KeyCode::DownArrow)) Move({0, -1});
    if (Input::GetKeyDown(KeyCode::UpArrow)) Move({0, 1});
    if (Input::GetKeyDown(KeyCode::RightArrow)) Move({1, 0});
    if (Input::GetKeyDown(KeyCode::LeftArrow)) Move({-1, 0});
  }
  if (Input::GetKeyDown(KeyCode::Return)) Press();
}

void KeyboardNavigation::Step(int direction) {
  const std::vector<Selectable*> controls = Controls();
  if (controls.empty()) {
    focused = nullptr;
    return;
  }
  // A focus that is missing from the list, or null, gives end(): Tab then starts at the first
  // control and Shift+Tab at the last.
  const auto at = std::find(controls.begin(), controls.end(), focused.Get());
  // Signed, and added before the modulo, so stepping back from the first wraps round: (0 - 1 + 3)
  // % 3 is 2.
  const auto n = static_cast<std::ptrdiff_t>(controls.size());
  std::ptrdiff_t next = 0;
  if (at == controls.end()) next = direction > 0 ? 0 : n - 1;
  else next = ((at - controls.begin()) + direction + n) % n;
  focused = controls[static_cast<std::size_t>(next)];
}

// The nearest control ahead: distance along the direction plus twice the distance across it.
void KeyboardNavigation::Move(const Vector2& direction) {
  const std::vector<Selectable*> controls = Controls();
  // Without a reachable focus the arrow just lands on the first control, whatever its direction.
  // Past this point focused is not null, which the dereference below needs.
  if (std::find(controls.begin(), controls.end(), focused.Get()) == controls.end()) {
    focused = controls.empty() ? nullptr : controls.front();
    return;
  }
  const Vector2 from = ScreenRectOf(*focused).Center();
  Selectable* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (Selectable* s : controls) {
    if (s == focused.Get()) continue;
    const Vector2 offset = ScreenRectOf(*s).Center() - from;
    // The dot product measures progress along the direction; controls level with the focus or
    // behind it are skipped.
    const float along = offset.x * direction.x + offset.y * direction.y;
    if (along <= 0) continue;
    // The cross product gives the sideways distance. For the right arrow, an offset of (100, 10)
    // scores 100 + 20 = 120 and (60, 40) scores 60 + 80 = 140, so the farther but better aligned
    // control wins.
    const float across = std::fabs(offset.x * direction.y - offset.y * direction.x);
    const float score = along + 2 * across;
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  // With nothing ahead the focus stays put; arrows do not wrap round as Tab does.
  if (best) focused = best;
}

void KeyboardNavigation::Press() {
  Selectable* s = focused.Get();
  if (!s) return;
  // Checked again at the press, since a popup may have covered the control after it got the focus.
  const std::vector<Selectable*> controls = Controls();
  if (std::find(controls.begin(), controls.end(), s) == controls.end()) return;
  PointerEventData data(EventSystem::Current());
  data.button = InputButton::Left;
  data.position = ScreenRectOf(*s).Center();
  data.pointerPress = &s->gameObject();
  // A control that takes no clicks (a text entry) is selected, as a press would.
  if (!ExecuteEvents::Execute<IPointerClickHandler>(&s->gameObject(),
                                                    [&](IPointerClickHandler& h) { h.OnPointerClick(data); }))
    s->Select();
}

void KeyboardNavigation::PlaceRing() {
  Selectable* s = focused.Get();
  // An inactive control hides the ring but keeps the focus, so the ring returns if the control is
  // enabled again. Being covered is not tested here.
  if (!s || !s->IsActiveAndEnabled()) {
    HideRing();
    return;
  }
  ShowRing(ScreenRectOf(*s));
}

void KeyboardNavigation::ShowRing(const Rect& around) {
  // A density of zero or less is replaced by 96; the minimums below keep both lines visible at low
  // densities.
  const float dpi = Display::Dpi() > 0 ? Display::Dpi() : 96.0f;
  const float outer = std::max(1.0f, std::round(RingOuterInches * dpi));
  const float inner = std::max(2.0f, std::round(RingInnerInches * dpi));
  // Runs on first use, and again if the ring object has since been destroyed, which is why the old
  // bar references are cleared.
  if (!ring) {
    GameObject* object = GameObject::CreateWith<RectTransform>("FocusRing");
    DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetSortingOrder(RingSortingOrder);
    ringBars.clear();
    for (int i = 0; i < 8; ++i) {
      GameObject* bar = GameObject::CreateWith<RectTransform>("Bar", &object->transform());
      auto* image = bar->AddComponent<Image>();
      // The ring is drawn above everything else, so bars that took raycasts could be the topmost
      // hit where a control should be.
      image->SetRaycastTarget(false);
      image->SetColor(i < 4 ? RingOuterColor : RingInnerColor);
      auto* rect = static_cast<RectTransform*>(&bar->transform());
      // Anchors and pivot at the bottom left let the bars be placed by their lower left corner and
      // sized directly from the rectangles computed below.
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({0, 0});
      rect->SetPivot({0, 0});
      ringBars.emplace_back(image);
    }
    ring = object;
  }
  ring->SetActive(true);
  // The inner line lies just outside the control, the outer one around it; at the screen's edges
  // both move inwards over the control's border.
  const float grow = inner + outer;
  // At 96 dpi grow is 4: a control spanning x 100..200 gets an outer edge at 96..204. The inner
  // frame is then 97..203, and its 3 pixel line ends exactly at the control.
  const Rect out = Rect::MinMaxRect(std::max(0.0f, around.XMin() - grow), std::max(0.0f, around.YMin() - grow),
                                    std::min(static_cast<float>(Display::Width()), around.XMax() + grow),
                                    std::min(static_cast<float>(Display::Height()), around.YMax() + grow));
  const Rect in = Rect::MinMaxRect(out.XMin() + outer, out.YMin() + outer, out.XMax() - outer, out.YMax() - outer);
  ringRect = out;
  // Lays four bars along the inside of r: top, bottom, left, right. Bars 0 to 3 carry the outer
  // colour and 4 to 7 the inner one, so first must match the order in which they were created.
  const auto frame = [&](int first, const Rect& r, float width) {
    const Rect bars[4] = {Rect(r.XMin(), r.YMax() - width, r.Width(), width), Rect(r.XMin(), r.YMin(), r.Width(), width),
                          Rect(r.XMin(), r.YMin(), width, r.Height()),
                          Rect(r.XMax() - width, r.YMin(), width, r.Height())};
    for (int i = 0; i < 4; ++i) {
      Image* image = ringBars[static_cast<std::size_t>(first + i)].Get();
      // A bar destroyed on its own is skipped, and the others are still placed.
      if (!image) continue;
      auto* rect = static_cast<RectTransform*>(&image->transform());
      rect->SetAnchoredPosition(bars[i].Position());
      rect->SetSizeDelta(bars[i].Size());
    }
  };
  frame(0, out, outer);
  frame(4, in, inner);
}

void KeyboardNavigation::HideRing() {
  if (ring && ring->ActiveSelf()) ring->SetActive(false);
  // Cleared even when the ring was already hidden, so no old outline is kept.
  ringRect = Rect();
}

}  // namespace Engine
