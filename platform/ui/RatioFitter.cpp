/*
 * Keeps a rectangle at a width / height ratio by writing its size and, in the parent modes, its
 * anchors and position. The setters and callbacks all lead to UpdateRect, which releases the
 * driven record, registers the properties of the current mode and then writes them.
 */
#include "platform/ui/RatioFitter.h"

#include "platform/engine/ComponentRegistry.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::AspectRatioFitter, "AspectRatioFitter")

void AspectRatioFitter::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("aspectMode", &AspectRatioFitter::aspectMode);
  f.Add("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode value) {
  aspectMode = value;
  UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float value) {
  aspectRatio = value;
  UpdateRect();
}

void AspectRatioFitter::UpdateRect() {
  RectTransform* rect = RectTransformOf(*this);
  // Resizing notifies the listeners on this object, this component among them, and `updating`
  // stops that call from re-entering. A ratio of zero or less gives no usable size, so the
  // rectangle stays as it is.
  if (!IsLive() || !rect || updating || aspectRatio <= 0) return;
  updating = true;
  tracker.Clear();
  switch (aspectMode) {
    case AspectMode::None: break;
    case AspectMode::WidthControlsHeight:
      tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaY);
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect->Width() / aspectRatio);
      break;
    case AspectMode::HeightControlsWidth:
      tracker.Add(this, rect, DrivenTransformProperties::SizeDeltaX);
      rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->Height() * aspectRatio);
      break;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
      tracker.Add(this, rect,
                  DrivenTransformProperties::Anchors | DrivenTransformProperties::AnchoredPosition |
                      DrivenTransformProperties::SizeDelta);
      const Vector2 parent = rect->ParentRect().Size();
      Vector2 size(parent.y * aspectRatio, parent.y);
      const bool widthTooLarge = size.x > parent.x;
      // The first guess takes the parent's height. With a 200 by 100 parent and ratio 1 it is 100
      // by 100: FitInParent keeps it, EnvelopeParent switches to the parent's width and gets 200
      // by 200.
      if (widthTooLarge == (aspectMode == AspectMode::FitInParent)) size = Vector2(parent.x, parent.x / aspectRatio);
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({1, 1});
      rect->SetAnchoredPosition({0, 0});
      rect->SetSizeDelta(size - parent);
      break;
    }
  }
  updating = false;
}

}  // namespace Engine
