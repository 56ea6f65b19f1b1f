#pragma once
// Sizes its rectangle to the minimum or preferred size of the layout elements on its object
// (a text's measured size), per axis, in the layout passes: after the late updates, or at
// once through SetLayoutHorizontal / SetLayoutVertical or LayoutRebuilder::
// ForceRebuildLayoutImmediate.
#include "platform/engine/Component.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace Engine {

class ContentSizeFitter : public Component, public ILayoutSelfController, public IRectTransformListener {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode HorizontalFit() const { return horizontalFit; }
  void SetHorizontalFit(FitMode value);
  FitMode VerticalFit() const { return verticalFit; }
  void SetVerticalFit(FitMode value);

  void SetLayoutHorizontal() override { Fit(RectTransform::Axis::Horizontal); }
  void SetLayoutVertical() override { Fit(RectTransform::Axis::Vertical); }
  void SetDirty();

  void OnEnable() override { SetDirty(); }
  void OnDisable() override;
  void OnRectTransformDimensionsChange() override { SetDirty(); }
  static void DeclareFields(FieldList& fields);

 private:
  void Fit(RectTransform::Axis axis);

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  DrivenRectTransformTracker tracker;
};

}  // namespace Engine
