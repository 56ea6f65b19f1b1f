#pragma once
// The placement of a UI element: a rectangle relative to its parent's rectangle.
//
// With the parent's rectangle P (in the parent's local space; an empty rectangle at the origin
// when the parent is no RectTransform):
//   anchor span = (anchorMax - anchorMin) * P.size,   size = anchor span + sizeDelta
//   local position = P.min + anchorMin * P.size + anchor span * pivot + anchoredPosition
//   own rectangle (local space) = (-pivot * size, size), so rect.xMin = -pivot.x * width
//   offsetMin = anchoredPosition - sizeDelta * pivot
//   offsetMax = anchoredPosition + sizeDelta * (1 - pivot)
// anchoredPosition and sizeDelta are the stored state: setting anchors or pivot keeps them,
// and a change of the parent's rectangle moves and resizes the element at once. Writing the
// local position (or re-parenting with the world position kept) changes anchoredPosition;
// re-parenting with worldPositionStays = false keeps the local layout (anchoredPosition,
// sizeDelta). When the rectangle's size changes, every live IRectTransformListener on the
// object is told, after its children have been updated; a re-parent always tells them.
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Types.h"

namespace Engine {

// Implemented by components that follow the size of their object's rectangle.
class IRectTransformListener {
 public:
  virtual ~IRectTransformListener() = default;
  virtual void OnRectTransformDimensionsChange() = 0;
};

// Which properties of a rectangle a layout component drives (a record; nothing enforces it).
enum class DrivenTransformProperties : unsigned {
  None = 0,
  AnchoredPositionX = 1u << 1,
  AnchoredPositionY = 1u << 2,
  AnchorMinX = 1u << 3,
  AnchorMinY = 1u << 4,
  AnchorMaxX = 1u << 5,
  AnchorMaxY = 1u << 6,
  SizeDeltaX = 1u << 7,
  SizeDeltaY = 1u << 8,
  PivotX = 1u << 9,
  PivotY = 1u << 10,
  AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
  AnchorMin = AnchorMinX | AnchorMinY,
  AnchorMax = AnchorMaxX | AnchorMaxY,
  Anchors = AnchorMin | AnchorMax,
  SizeDelta = SizeDeltaX | SizeDeltaY,
  Pivot = PivotX | PivotY,
};
constexpr DrivenTransformProperties operator|(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr DrivenTransformProperties operator&(DrivenTransformProperties a, DrivenTransformProperties b) {
  return static_cast<DrivenTransformProperties>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr DrivenTransformProperties operator~(DrivenTransformProperties a) {
  return static_cast<DrivenTransformProperties>(~static_cast<unsigned>(a));
}

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;

  const Vector2& AnchorMin() const { return anchorMin; }
  void SetAnchorMin(const Vector2& value);
  const Vector2& AnchorMax() const { return anchorMax; }
  void SetAnchorMax(const Vector2& value);
  const Vector2& Pivot() const { return pivot; }
  void SetPivot(const Vector2& value);
  const Vector2& AnchoredPosition() const { return anchoredPosition; }
  void SetAnchoredPosition(const Vector2& value);
  const Vector2& SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(const Vector2& value);
  Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  void SetOffsetMin(const Vector2& value);
  Vector2 OffsetMax() const { return anchoredPosition + sizeDelta * (Vector2(1, 1) - pivot); }
  void SetOffsetMax(const Vector2& value);

  // The rectangle in its own local space.
  const Engine::Rect& GetRect() const { return rect; }
  float Width() const { return rect.Width(); }
  float Height() const { return rect.Height(); }
  Vector2 Size() const { return rect.Size(); }
  // Makes the actual size along the axis `size` under the current anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Corners in order bottom-left, top-left, top-right, bottom-right.
  void GetLocalCorners(Vector3 corners[4]) const;
  void GetWorldCorners(Vector3 corners[4]) const;

  // The parent's rectangle (empty when the parent is no RectTransform).
  Engine::Rect ParentRect() const;
  RectTransform* ParentRectTransform() const;

  // What drives this rectangle (see DrivenRectTransformTracker).
  const Object* DrivenBy() const { return drivenBy; }
  DrivenTransformProperties DrivenProperties() const { return drivenProperties; }

  void OnTransformParentChanged() override;
  void OnTransformChildrenChanged() override;
  static void DeclareFields(FieldList& fields);

 protected:
  void OnLocalChanged() override;

 private:
  friend class DrivenRectTransformTracker;
  // Recomputes the local position and the rectangle from the stored state and the parent.
  void Recalculate(bool notifyAlways = false);
  Vector2 ReferencePoint(const Engine::Rect& parentRect) const;
  void NotifyDimensionsChanged();

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};
  Engine::Rect rect{-50, -50, 100, 100};
  Vector2 syncedLocal{0, 0};           // the local position this rectangle last wrote
  const Transform* syncedParent = nullptr;
  bool writingLocal = false;
  const Object* drivenBy = nullptr;
  DrivenTransformProperties drivenProperties = DrivenTransformProperties::None;
};

// The record of the rectangles and properties a layout component drives. Clear releases them.
class DrivenRectTransformTracker {
 public:
  DrivenRectTransformTracker() = default;
  DrivenRectTransformTracker(const DrivenRectTransformTracker&) = delete;
  DrivenRectTransformTracker& operator=(const DrivenRectTransformTracker&) = delete;
  ~DrivenRectTransformTracker() { Clear(); }

  void Add(const Object* driver, RectTransform* target, DrivenTransformProperties properties);
  void Clear();
  bool Empty() const { return entries.empty(); }

 private:
  std::vector<Ref<RectTransform>> entries;
};

// The RectTransform of a component's object, or none when it has a plain Transform.
RectTransform* RectTransformOf(const Component& component);

}  // namespace Engine
