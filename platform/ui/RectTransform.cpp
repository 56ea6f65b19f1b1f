/*
 * Computes the rectangle and local position of a UI element from its anchors, pivot,
 * anchoredPosition and sizeDelta, and carries changes down to child rectangles. The setters store
 * a value and call Recalculate, which writes the local position, updates the children if the
 * rectangle changed and tells the listeners last. A local position written from elsewhere arrives
 * in OnLocalChanged, which turns it into a new anchoredPosition. The synced fields and
 * writingLocal tell the two directions apart.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::RectTransform, "RectTransform")

void RectTransform::DeclareFields(FieldList& f) {
  // Declared in this order so that a clone ends with the exact anchored position.
  f.AddProperty("position", &Transform::LocalPosition, &Transform::SetLocalPosition);
  f.AddProperty("rotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
  f.AddProperty("scale", &Transform::LocalScale, &Transform::SetLocalScale);
  f.AddProperty("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
  f.AddProperty("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
  f.AddProperty("pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
  f.AddProperty("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
  // Comes last because writing the position above derives an anchoredPosition from the anchors of
  // that moment; this puts the stored one back.
  f.AddProperty("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
}

RectTransform* RectTransformOf(const Component& component) {
  return dynamic_cast<RectTransform*>(&component.transform());
}

RectTransform* RectTransform::ParentRectTransform() const { return dynamic_cast<RectTransform*>(Parent()); }

Engine::Rect RectTransform::ParentRect() const {
  const RectTransform* parent = ParentRectTransform();
  // Under a plain Transform the anchor span is zero, so the anchors have no effect and the size
  // equals sizeDelta.
  return parent ? parent->rect : Engine::Rect();
}

// The point in the parent's space from which anchoredPosition is measured. With a parent rectangle
// 200 wide starting at x = -100, anchors 0 to 1 and pivot 0.25, it lies at x = -50.
Vector2 RectTransform::ReferencePoint(const Engine::Rect& parentRect) const {
  const Vector2 span = (anchorMax - anchorMin) * parentRect.Size();
  return parentRect.Min() + anchorMin * parentRect.Size() + span * pivot;
}

void RectTransform::Recalculate(bool notifyAlways) {
  const Engine::Rect parentRect = ParentRect();
  const Vector2 size = (anchorMax - anchorMin) * parentRect.Size() + sizeDelta;
  const Vector2 position = ReferencePoint(parentRect) + anchoredPosition;
  const Engine::Rect newRect(-pivot * size, size);

  // Recorded before anything is notified, so code called from here on finds this rectangle in step
  // with its parent.
  syncedParent = Parent();
  syncedLocal = position;
  const Vector3 local = LocalPosition();
  if (local.x != position.x || local.y != position.y) {
    // Keeps OnLocalChanged from taking this write for a move from outside.
    writingLocal = true;
    SetLocalPosition(Vector3(position, local.z));
    writingLocal = false;
  }
  SetHasChanged(true);

  // The rectangle is in local space, so a mere move changes neither flag and leaves the children
  // alone. A new pivot shifts it without resizing: the children update, but the listeners hear
  // nothing unless notifyAlways is set.
  const bool sizeChanged = newRect.Size() != rect.Size();
  const bool rectChanged = !(newRect == rect);
  rect = newRect;
  if (rectChanged) {
    // A copy, because listeners told during a child's update may change the list of children.
    const std::vector<Transform*> children = Children();
    for (Transform* child : children) {
      Ref<Transform> alive(child);
      if (auto* r = dynamic_cast<RectTransform*>(alive.Get())) r->Recalculate();
    }
  }
  if (sizeChanged || notifyAlways) NotifyDimensionsChanged();
}

void RectTransform::NotifyDimensionsChanged() {
  const GameObject& object = gameObject();
  // Components added by a listener wait for the next notification, and the second bound in the
  // loop covers a list that shrinks meanwhile.
  const auto count = object.Components().size();
  for (std::size_t i = 0; i < count && i < object.Components().size(); ++i) {
    Component* c = object.Components()[i].get();
    if (!c || !c->IsLive() || !c->IsActiveAndEnabled()) continue;
    if (auto* listener = dynamic_cast<IRectTransformListener*>(c)) listener->OnRectTransformDimensionsChange();
  }
}

void RectTransform::OnLocalChanged() {
  if (writingLocal) return;
  const Vector2 local(LocalPosition());
  // Rotation and scale, and re-parenting that keeps the local layout, leave the layout alone
  // (OnTransformParentChanged follows a re-parent).
  if (local == syncedLocal) return;
  // The inverse of the position step in Recalculate: local x 30 with the reference point at 10
  // gives 20. The size doesn't depend on the position, so the rectangle needs no update.
  anchoredPosition = local - ReferencePoint(ParentRect());
  syncedLocal = local;
  syncedParent = Parent();
}

void RectTransform::OnTransformParentChanged() { Recalculate(true); }

void RectTransform::OnTransformChildrenChanged() {
  // A child made directly under this rectangle has not seen it yet.
  for (Transform* child : Children())
    if (auto* r = dynamic_cast<RectTransform*>(child); r && r->syncedParent != this) r->Recalculate();
}

void RectTransform::SetAnchorMin(const Vector2& value) {
  // As in the setters below, an unchanged value neither recalculates nor notifies.
  if (value == anchorMin) return;
  anchorMin = value;
  Recalculate();
}

void RectTransform::SetAnchorMax(const Vector2& value) {
  if (value == anchorMax) return;
  anchorMax = value;
  Recalculate();
}

void RectTransform::SetPivot(const Vector2& value) {
  if (value == pivot) return;
  pivot = value;
  Recalculate();
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
  if (value == anchoredPosition) return;
  anchoredPosition = value;
  Recalculate();
}

void RectTransform::SetSizeDelta(const Vector2& value) {
  if (value == sizeDelta) return;
  sizeDelta = value;
  Recalculate();
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, sizeDelta
// 100 and anchoredPosition 0 the offsets are -50 and 50; setting -30 gives sizeDelta 80 and
// anchoredPosition 10, so the offsets become -30 and 50.
void RectTransform::SetOffsetMin(const Vector2& value) {
  const Vector2 offset = value - OffsetMin();
  sizeDelta -= offset;
  anchoredPosition += offset * (Vector2(1, 1) - pivot);
  Recalculate();
}

void RectTransform::SetOffsetMax(const Vector2& value) {
  const Vector2 offset = value - OffsetMax();
  // Both fields are written directly, so one Recalculate covers the pair. From the same start,
  // setting 70 gives sizeDelta 120 and anchoredPosition 10, and the lower offset stays at -50.
  sizeDelta += offset;
  anchoredPosition += offset * pivot;
  Recalculate();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  Vector2 value = sizeDelta;
  // Takes off the part the anchors already supply: in a parent 200 wide, anchors 0.25 to 0.75 span
  // 100, so a size of 150 needs a sizeDelta of 50.
  value[i] = size - ParentRect().Size()[i] * (anchorMax[i] - anchorMin[i]);
  SetSizeDelta(value);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
  corners[0] = Vector3(rect.XMin(), rect.YMin(), 0);
  corners[1] = Vector3(rect.XMin(), rect.YMax(), 0);
  corners[2] = Vector3(rect.XMax(), rect.YMax(), 0);
  corners[3] = Vector3(rect.XMax(), rect.YMin(), 0);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
  GetLocalCorners(corners);
  const Matrix4x4 toWorld = LocalToWorldMatrix();
  // The fourth component of 1 makes the matrix's translation apply to the corner.
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(toWorld * Vector4(corners[i], 1.0f));
}

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform* target, DrivenTransformProperties properties) {
  if (!target) return;
  // A target names one driver, the latest to add it, while the property flags add up until Clear.
  target->drivenBy = driver;
  target->drivenProperties = target->drivenProperties | properties;
  entries.emplace_back(target);
}

void DrivenRectTransformTracker::Clear() {
  for (auto& entry : entries)
    if (RectTransform* target = entry.Get()) {
      target->drivenBy = nullptr;
      target->drivenProperties = DrivenTransformProperties::None;
    }
  entries.clear();
}

}  // namespace Engine
