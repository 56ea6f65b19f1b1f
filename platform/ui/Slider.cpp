/*
 * Holds a number within limits and shows it through the anchors of a fill and a handle. Value
 * changes from code and from the pointer pass through Set, which clamps, redraws and optionally
 * notifies. A pointer position becomes a fraction of the track in UpdateDrag, then a value through
 * SetNormalizedValue. Changes to limits, direction or rectangles redraw separately, since they can
 * move the visuals while the value stays the same.
 */
#include "platform/ui/Slider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/math/MathUtils.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Slider, "Slider")

void Slider::DeclareFields(FieldList& f) {
  Selectable::DeclareFields(f);
  f.Add("minValue", &Slider::minValue);
  f.Add("maxValue", &Slider::maxValue);
  f.Add("wholeNumbers", &Slider::wholeNumbers);
  f.Add("value", &Slider::value);
  f.Add("direction", &Slider::direction);
  f.Add("fillRect", &Slider::fillRect);
  f.Add("handleRect", &Slider::handleRect);
  f.Add("onValueChanged", &Slider::onValueChangedMessages);
}

float Slider::Clamped(float v) const {
  v = Clamp(v, minValue, maxValue);
  // With whole numbers and limits of 0 and 10, 12.3 becomes 10 and 3.7 becomes 4.
  return wholeNumbers ? Round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Clamped(v);
  // Stopping on an equal value also ends the recursion when a listener writes the same value back.
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) {
    // The value and visuals are already updated here, so receivers read the new state. The bound
    // messages go out before the event.
    MessageBinding::SendAll(onValueChangedMessages);
    onValueChanged.Invoke(value);
  }
}

// Equal limits leave no range to divide by, so the slider shows as empty.
float Slider::NormalizedValue() const { return minValue == maxValue ? 0.0f : InverseLerp(minValue, maxValue, value); }
void Slider::SetNormalizedValue(float v) { SetValue(Lerp(minValue, maxValue, v)); }

void Slider::SetMinValue(float v) {
  minValue = v;
  SetValue(value);
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue = v;
  SetValue(value);
  // Needed even if the value survives clamping: 5 in 0..10 sits at 0.5, but at 0.25 once the
  // maximum is 20.
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers = v;
  SetValue(value);
  UpdateVisuals();
}
void Slider::SetDirection(Direction v) {
  direction = v;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* rect) {
  fillRect = rect;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
  handleRect = rect;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // A loaded value may lie outside the limits; it is corrected without notifying listeners.
  Set(value, false);
  UpdateVisuals();
}

namespace {
int AxisOf(Slider::Direction d) {
  return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft ? 0 : 1;
}
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }
}  // namespace

// This hides the base class's UpdateVisuals and does not override it: calls in Selectable still
// refresh the tint, while calls here move the anchors.
void Slider::UpdateVisuals() {
  const int axis = AxisOf(direction);
  const float n = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    Vector2 lo = fill->AnchorMin(), hi = fill->AnchorMax();
    // At n = 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. Anchors on the other axis are
    // kept.
    lo[axis] = Reversed(direction) ? 1.0f - n : 0.0f;
    hi[axis] = Reversed(direction) ? 1.0f : n;
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 lo = handle->AnchorMin(), hi = handle->AnchorMax();
    lo[axis] = hi[axis] = Reversed(direction) ? 1.0f - n : n;
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // Anchors are fractions of the parent, so measuring the pointer in that same parent puts the
  // fill's end under it.
  RectTransform* area = fillRect ? fillRect->ParentRectTransform() : nullptr;
  if (!area && handleRect) area = handleRect->ParentRectTransform();
  if (!area) area = RectTransformOf(*this);
  Vector2 local;
  if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position, local)) return;
  const int axis = AxisOf(direction);
  const Rect& r = area->GetRect();
  const float size = axis == 0 ? r.Width() : r.Height();
  if (size <= 0) return;
  // On a track from -50 to 50, a local position of 20 gives 0.7, or 0.3 when reversed. Clamping
  // holds the value at an end when the pointer goes past it.
  const float t = Clamp01((local[axis] - (axis == 0 ? r.XMin() : r.YMin())) / size);
  SetNormalizedValue(Reversed(direction) ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base runs first, so the selection and pressed state are handled before listeners hear of a
  // new value.
  Selectable::OnPointerDown(eventData);
  if (eventData.button == InputButton::Left && IsInteractable()) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == InputButton::Left && IsActiveAndEnabled() && IsInteractable()) UpdateDrag(eventData);
}

}  // namespace Engine
