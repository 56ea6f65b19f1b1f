#pragma once
// Base of everything a canvas draws. The colour is the element's own; the tint is what a
// control's colour transition (or a toggle's check mark) multiplies in on top of it, so
// reading the colour never sees a transition.
#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace Engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  const Engine::Color& GetColor() const { return color; }
  void SetColor(const Engine::Color& value) { color = value; }
  const Engine::Color& Tint() const { return tint; }
  void SetTint(const Engine::Color& value) { tint = value; }
  // Whether pointer events stop at this element.
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  // The colour to draw with: colour times tint, alpha also times the canvas groups' alpha.
  Engine::Color DrawColor() const;
  RectTransform* GetRectTransform() const;
  Canvas* GetCanvas() const;

  // Whether the screen point hits the element: inside its rectangle and inside every
  // RectMask2D above it.
  virtual bool Raycast(const Vector2& screenPoint) const;
  // Its layout (and that of the layout groups above it) is rebuilt before the next frame.
  void SetLayoutDirty() const;

  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { SetLayoutDirty(); }
  void OnTransformParentChanged() override { SetLayoutDirty(); }
  static void DeclareFields(FieldList& fields);

 private:
  Engine::Color color = Engine::Color::White();
  Engine::Color tint = Engine::Color::White();
  bool raycastTarget = true;
};

}  // namespace Engine
