#pragma once
// The layout system. Elements report their sizes (ILayoutElement); controllers set sizes and
// positions in two passes, horizontal then vertical (ILayoutController: self controllers size
// their own rectangle, layout groups their children). A rebuild of a layout root computes the
// horizontal inputs bottom-up (children before parents), applies the horizontal layout
// top-down (self controllers before groups), then does the same for the vertical axis, so a
// text's height is measured at the width the horizontal pass gave it.
#include <functional>

namespace Engine {

class RectTransform;

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return 0; }
  virtual float PreferredWidth() const { return 0; }
  virtual float MinHeight() const { return 0; }
  virtual float PreferredHeight() const { return 0; }
  // Among several elements on one object the highest priority answers.
  virtual int LayoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};
// Drives its own rectangle.
class ILayoutSelfController : public ILayoutController {};
// Drives the rectangles of its children.
class ILayoutGroup : public ILayoutController {};

class LayoutUtility {
 public:
  static float GetMinWidth(const RectTransform& rect);
  static float GetPreferredWidth(const RectTransform& rect);  // at least the minimum
  static float GetMinHeight(const RectTransform& rect);
  static float GetPreferredHeight(const RectTransform& rect);
  // The value of the highest-priority live elements on the rectangle's object (the largest
  // among equal priorities; negative values do not count), or `fallback` when none answers.
  static float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                 float fallback);
};

class LayoutRebuilder {
 public:
  // Queues the rectangle's layout root (the topmost of the layout groups directly above it,
  // or the rectangle itself when it has a controller) for the rebuild after the late updates.
  static void MarkLayoutForRebuild(RectTransform& rect);
  // Rebuilds the layout of the rectangle and everything below it now.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace Engine
