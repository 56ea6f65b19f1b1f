/*
 * Fits root screen-space canvases to the display and answers questions about nesting by walking up
 * the transform parents. Enabling registers the canvas with its world's UI module and then places
 * it; disabling unregisters it. Nested canvases take scale and pixel density from the root, while
 * draw order can be overridden at any level.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Platform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIModule.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::Canvas, "Canvas")

void Canvas::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("renderMode", &Canvas::renderMode);
  f.Add("sortingOrder", &Canvas::sortingOrder);
  f.Add("overrideSorting", &Canvas::overrideSorting);
  f.Add("scaleFactor", &Canvas::scaleFactor);
  f.Add("referencePixelsPerUnit", &Canvas::referencePixelsPerUnit);
  f.Add("worldCamera", &Canvas::worldCamera);
  f.Add("planeDistance", &Canvas::planeDistance);
}

Canvas* Canvas::ParentCanvas() const {
  for (const Transform* t = transform().Parent(); t; t = t->Parent())
    if (Canvas* c = Of(t->gameObject()); c) return c;
  return nullptr;
}

// Skips canvases that are dead, inactive or disabled, so a disabled canvas in between makes its
// children belong to the next one up. ParentCanvas starts this search one level higher to leave
// out the canvas itself.
Canvas* Canvas::Of(const GameObject& object) {
  for (const Transform* t = &object.transform(); t; t = t->Parent())
    for (const auto& c : t->gameObject().Components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->IsLive() && canvas->IsActiveAndEnabled())
        return canvas;
  return nullptr;
}

bool Canvas::IsRootCanvas() const { return ParentCanvas() == nullptr; }

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  while (Canvas* parent = root->ParentCanvas()) root = parent;
  return root;
}

int Canvas::RenderOrder() const {
  const Canvas* c = this;
  // Climbs to the nearest canvas that overrides sorting, else to the root: under a parent
  // overriding with order 5, a plain child reports 5 whatever its own order is.
  while (!c->overrideSorting) {
    const Canvas* parent = c->ParentCanvas();
    if (!parent) break;
    c = parent;
  }
  return c->sortingOrder;
}

float Canvas::ScaleFactor() const {
  const Canvas* parent = ParentCanvas();
  return parent ? parent->ScaleFactor() : scaleFactor;
}

void Canvas::SetScaleFactor(float value) {
  if (value == scaleFactor) return;
  scaleFactor = value;
  UpdateScreenRect();
}

float Canvas::ReferencePixelsPerUnit() const {
  const Canvas* parent = ParentCanvas();
  return parent ? parent->ReferencePixelsPerUnit() : referencePixelsPerUnit;
}

void Canvas::SetRenderMode(CanvasRenderMode value) {
  renderMode = value;
  UpdateScreenRect();
}

void Canvas::UpdateScreenRect() {
  if (!IsLive() || renderMode == CanvasRenderMode::WorldSpace || !IsRootCanvas()) return;
  RectTransform* rect = RectTransformOf(*this);
  if (!rect) return;
  // The lower bound keeps the division below finite for a zero or negative factor. At factor 2 a
  // 1920x1080 screen gives a 960x540 rectangle.
  const float scale = std::max(scaleFactor, 0.0001f);
  const Vector2 screen(static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({0, 0});
  rect->SetPivot({0.5f, 0.5f});
  rect->SetSizeDelta(screen / scale);
  const Transform* parent = rect->Parent();
  // Dividing by the parent's world scale cancels it: factor 2 under a parent scaled 0.5 needs a
  // local scale of 4.
  const Vector3 localScale = parent ? Vector3(scale) / parent->LossyScale() : Vector3(scale);
  if (rect->LocalScale() != localScale) rect->SetLocalScale(localScale);
  if (rect->Rotation() != IdentityRotation()) rect->SetRotation(IdentityRotation());
  // The pivot was set to the middle above, so half the screen size is the position that centres
  // the rectangle.
  const Vector3 center(screen * 0.5f, 0.0f);
  if (rect->Position() != center) rect->SetPosition(center);
}

void Canvas::OnEnable() {
  UIModule::Of(gameObject().world()).AddCanvas(*this);
  UpdateScreenRect();
}

void Canvas::OnDisable() { UIModule::Of(gameObject().world()).RemoveCanvas(*this); }

}  // namespace Engine
