#pragma once
// Responsive layouts: a content that re-lays its children out whenever its own size changes,
// and the child views it places.
#include <optional>
#include <vector>

#include "stagetools/ui/layout/RectTransformView.h"

namespace StageTools::UI {

class ResponsiveContent : public RectTransformView {
 public:
  // Does nothing in the base.
  virtual void UpdateLayout() {}

  // Once before the first frame UpdateLayout; each frame, when the actual size differs from
  // the size seen last, remembers it and runs UpdateLayout.
  void Start() override { UpdateLayout(); }
  void Update() override;

 protected:
  Engine::Vector2 rtSize{0, 0};
};

class ResponsiveChildView : public RectTransformView {
 public:
  // The anchored position.
  virtual Engine::Vector2 Position();
  virtual void SetPosition(const Engine::Vector2& value);
  // The size delta.
  virtual Engine::Vector2 Size();
  virtual void SetSize(const Engine::Vector2& value);
};

// A child with a design size: asked for a smaller size it keeps its design layout and is
// scaled down instead (size delta = max(asked, design), scale = asked / design below it).
class ResponsiveScalableChildView : public ResponsiveChildView {
 public:
  void SetSize(const Engine::Vector2& value) override;
  static void DeclareFields(Engine::FieldList& fields);

  float width = 0;
  float height = 0;
};

// A content that lays out a list of child views (none until a child is added).
class ResponsiveChildControlContent : public ResponsiveContent {
 public:
  // Makes the child a child of this object when it is not (keeping its local layout), anchors
  // and pivots it at the top-left corner and appends it.
  virtual void AddChild(ResponsiveChildView* child, bool updateLayout);
  void RemoveChild(ResponsiveChildView* child);
  // Drops the list; the children stay in the scene.
  void RemoveAllChilds() { childs.reset(); }
  const std::optional<std::vector<Engine::Ref<ResponsiveChildView>>>& Childs() const { return childs; }

  void Awake() override;
  static void DeclareFields(Engine::FieldList& fields);

  std::vector<Engine::Ref<ResponsiveChildView>> initChilds;

 protected:
  std::optional<std::vector<Engine::Ref<ResponsiveChildView>>> childs;
};

// A grid that picks the column count giving the largest tiles of the aspect ratio (height /
// width) for its visible children, inside borders and limits, and places the tiles centred.
// Values are rounded to whole units, halves to even.
class ResponsiveGridContent : public ResponsiveChildControlContent {
 public:
  struct GridLayout {
    int rows = 0, cols = 0;
    float tileWidth = 0, tileHeight = 0;
    float startX = 0, startY = 0;
    float stepX = 0, stepY = 0;
  };

  void UpdateLayout() override;
  GridLayout RecalculateLayout();
  // The tile of one cell (rows x cols in W x H) and its area.
  float CalculateTotalArea(float width, float height, int rows, int cols, float& tileWidth, float& tileHeight) const;
  static void DeclareFields(Engine::FieldList& fields);

  float aspectRatio = 0.75f;
  float leftBorder = 0, rightBorder = 0, topBorder = 0, bottomBorder = 0;
  float horizontalSpacing = 0, verticalSpacing = 0;
  float maxWidth = 0, maxHeight = 0;            // limits of the used area (0: none)
  float childMaxWidth = 0, childMaxHeight = 0;  // limits of a tile (0: none)
  std::vector<Engine::Ref<ResponsiveChildView>> visibleChilds;
};

}  // namespace StageTools::UI
