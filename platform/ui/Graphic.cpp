/*
 * Combines an element's own colour with its tint and group alpha, tests screen points against its
 * rectangle and masks, and passes layout changes to the rebuilder; without a rectangle, Raycast
 * fails and no layout is marked.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace Engine {

void Graphic::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("color", &Graphic::color);
  f.Add("raycastTarget", &Graphic::raycastTarget);
}

// With a colour alpha of 0.8, a tint alpha of 0.5 and a group alpha of 0.5, the drawn alpha is
// 0.2.
Engine::Color Graphic::DrawColor() const {
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b,
          color.a * tint.a * CanvasGroup::GroupAlpha(gameObject())};
}

RectTransform* Graphic::GetRectTransform() const { return RectTransformOf(*this); }

Canvas* Graphic::GetCanvas() const { return Canvas::Of(gameObject()); }

bool Graphic::Raycast(const Vector2& screenPoint) const {
  const RectTransform* rect = GetRectTransform();
  return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint) &&
         RectMask2D::IsVisibleAt(gameObject(), screenPoint);
}

void Graphic::SetLayoutDirty() const {
  if (RectTransform* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine
