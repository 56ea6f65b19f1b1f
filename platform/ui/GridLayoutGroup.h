#pragma once
// Lays its active children out in a grid of equal cells, row by row from the top left, with
// a fixed number of columns:
//   {"type": "GridLayoutGroup", "cellSize": [420, 300], "spacing": [20, 20], "constraintCount": 2}
#include "platform/engine/Component.h"
#include "platform/math/Types.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

class GridLayoutGroup : public Component, public ILayoutGroup {
 public:
  const Vector2& CellSize() const { return cellSize; }
  void SetCellSize(const Vector2& value);
  const Vector2& Spacing() const { return spacing; }
  void SetSpacing(const Vector2& value);
  // Columns (at least 1).
  int ConstraintCount() const { return constraintCount; }
  void SetConstraintCount(int value);

  void SetLayoutHorizontal() override { Place(true); }
  void SetLayoutVertical() override { Place(false); }
  void SetDirty();

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnTransformChildrenChanged() override { SetDirty(); }
  static void DeclareFields(FieldList& fields);

 private:
  void Place(bool horizontal);

  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  int constraintCount = 1;
  DrivenRectTransformTracker tracker;
};

}  // namespace Engine
