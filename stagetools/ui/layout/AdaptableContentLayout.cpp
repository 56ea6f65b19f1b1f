/*
 * Computes a content size with the wanted aspect ratio from the container's current width and
 * height, and writes it as the content's size delta. Cover and Fit share one calculation and
 * differ in a single flag.
 */
#include "stagetools/ui/layout/AdaptableContentLayout.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Layout.h"

namespace StageTools::UI {

using Engine::Vector2;

PROUD_REGISTER_COMPONENT(StageTools::UI::CoverContentLayout, "CoverContentLayout")
PROUD_REGISTER_COMPONENT(StageTools::UI::FitContentLayout, "FitContentLayout")

void AdaptableContentLayout::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("content", &AdaptableContentLayout::content);
}

void AdaptableContentLayout::OnDisable() {
  if (Engine::RectTransform* rect = RectTransform()) Engine::LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

namespace {
// The content's size delta for ratio r in a W x H container; false when there is nothing to do.
bool ContentSize(const Engine::RectTransform* container, float r, bool cover, Vector2& out) {
  const float w = container->Width(), h = container->Height();
  // Zero is the default ratio and means no sizing; it and a zero height would also be divisors
  // below.
  if (r == 0 || h == 0) return false;
  // In a 200 x 100 container with r = 1, wider is false: Cover keeps the width and gives 200 x
  // 200, Fit keeps the height and gives 100 x 100.
  const bool wider = r > w / h;
  out = wider == cover ? Vector2(h * r, h) : Vector2(w, w / r);
  return true;
}
}  // namespace

void CoverContentLayout::DeclareFields(Engine::FieldList& f) {
  AdaptableContentLayout::DeclareFields(f);
  f.Add("contentSizeRatio", &CoverContentLayout::contentSizeRatio);
}

void CoverContentLayout::AlignLayout() {
  Vector2 size;
  // The size delta is the actual size only while the content's anchors coincide on both axes.
  if (content && RectTransform() && ContentSize(RectTransform(), contentSizeRatio, true, size)) content->SetSizeDelta(size);
}

void FitContentLayout::DeclareFields(Engine::FieldList& f) {
  AdaptableContentLayout::DeclareFields(f);
  f.Add("contentSizeRatio", &FitContentLayout::contentSizeRatio);
}

void FitContentLayout::AlignLayout() {
  Vector2 size;
  if (content && RectTransform() && ContentSize(RectTransform(), contentSizeRatio, false, size)) content->SetSizeDelta(size);
}

}  // namespace StageTools::UI
