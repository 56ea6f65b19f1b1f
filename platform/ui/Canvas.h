#pragma once
// The root of a UI tree. A root canvas in a screen-space mode covers the screen: its
// rectangle is screen pixels / scale factor, centred on the screen, and its scale is the
// scale factor, so world space below it is screen pixels (origin bottom left, y up). It
// follows the screen size every frame.
//
// Screen-space camera canvases are laid out exactly like overlay ones; the renderer maps that
// pixel plane into the camera's view at planeDistance (pixel (x, y) -> the camera's
// screen-to-world point (x, y, planeDistance)), so pointer positions hit the same elements.
// World-space canvases keep their rectangle as authored; the renderer draws them in the 3D
// scene with the world camera, and the dispatcher does not hit them.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Engine {

class RectTransform;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
 public:
  CanvasRenderMode RenderMode() const { return renderMode; }
  void SetRenderMode(CanvasRenderMode value);
  // Draw order among canvases: higher is drawn later (on top). A nested canvas uses its own
  // order only with overrideSorting; otherwise it is drawn inside its parent canvas.
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int value) { sortingOrder = value; }
  bool OverrideSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value) { overrideSorting = value; }
  // The order this canvas is drawn with (its own, or that of the canvas it draws inside).
  int RenderOrder() const;

  // Scale of UI units to pixels; a nested canvas reports its root's.
  float ScaleFactor() const;
  void SetScaleFactor(float value);
  float ReferencePixelsPerUnit() const;
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit = value; }

  // Screen-space camera mode: the camera object and the distance of the canvas plane.
  const Ref<GameObject>& WorldCamera() const { return worldCamera; }
  void SetWorldCamera(GameObject* camera) { worldCamera = camera; }
  float PlaneDistance() const { return planeDistance; }
  void SetPlaneDistance(float value) { planeDistance = value; }

  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // The canvas that draws a scene object: the nearest live one on it or its ancestors.
  static Canvas* Of(const GameObject& object);

  // Places a root screen-space canvas over the screen; nothing for other canvases.
  void UpdateScreenRect();

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override { UpdateScreenRect(); }
  static void DeclareFields(FieldList& fields);

 private:
  Canvas* ParentCanvas() const;

  CanvasRenderMode renderMode = CanvasRenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  bool overrideSorting = false;
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;
  Ref<GameObject> worldCamera;
  float planeDistance = 100;
};

}  // namespace Engine
