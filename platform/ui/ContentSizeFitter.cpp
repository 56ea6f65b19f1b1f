/*
 * Sizes its own rectangle to the minimum or preferred size of its content, one axis per call of
 * Fit. Changing a fit mode or disabling the component marks the rectangle for a layout rebuild.
 * The tracker records which size properties are driven from here, and disabling releases them
 * before asking for the rebuild.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/engine/ComponentRegistry.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::ContentSizeFitter, "ContentSizeFitter")

void ContentSizeFitter::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("horizontalFit", &ContentSizeFitter::horizontalFit);
  f.Add("verticalFit", &ContentSizeFitter::verticalFit);
}

void ContentSizeFitter::SetHorizontalFit(FitMode value) {
  if (value == horizontalFit) return;
  horizontalFit = value;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode value) {
  if (value == verticalFit) return;
  verticalFit = value;
  SetDirty();
}

void ContentSizeFitter::SetDirty() {
  if (!IsLive()) return;
  if (RectTransform* rect = RectTransformOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::OnDisable() {
  tracker.Clear();
  if (RectTransform* rect = RectTransformOf(*this)) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void ContentSizeFitter::Fit(RectTransform::Axis axis) {
  RectTransform* rect = RectTransformOf(*this);
  if (!rect) return;
  const bool horizontal = axis == RectTransform::Axis::Horizontal;
  // The horizontal pass drops the claims of the previous run, so it has to come before the
  // vertical one; in the reverse order the vertical claim would be lost.
  if (horizontal) tracker.Clear();
  const FitMode mode = horizontal ? horizontalFit : verticalFit;
  // Tested after the clearing, so an axis switched to unconstrained gives up its old claim and
  // keeps its current size.
  if (mode == FitMode::Unconstrained) return;
  tracker.Add(this, rect, horizontal ? DrivenTransformProperties::SizeDeltaX : DrivenTransformProperties::SizeDeltaY);
  const float size = horizontal ? (mode == FitMode::MinSize ? LayoutUtility::GetMinWidth(*rect)
                                                            : LayoutUtility::GetPreferredWidth(*rect))
                                : (mode == FitMode::MinSize ? LayoutUtility::GetMinHeight(*rect)
                                                            : LayoutUtility::GetPreferredHeight(*rect));
  rect->SetSizeWithCurrentAnchors(axis, size);
}

}  // namespace Engine
