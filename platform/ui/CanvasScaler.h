#pragma once
// Sets the scale factor of the root canvas on its object, in one of three modes:
// - constant pixel size: the scale factor as given;
// - scale with screen size: the screen against a reference resolution, by width, height or a
//   logarithmic blend of both (match 0 = width, 1 = height), or the smaller (expand) or the
//   larger (shrink) of the two ratios;
// - constant physical size: density / unit factor (centimetres 2.54, millimetres 25.4,
//   inches 1, points 72, picas 6), with the fallback density when the screen reports 0; the
//   canvas's reference pixels per unit becomes unit factor * referencePixelsPerUnit /
//   defaultSpriteDPI.
// It applies when enabled, when a property changes, and every frame before layout.
#include "platform/engine/Component.h"
#include "platform/math/Types.h"

namespace Engine {

class Canvas;

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };
  enum class Unit { Centimeters = 0, Millimeters = 1, Inches = 2, Points = 3, Picas = 4 };

  ScaleMode UiScaleMode() const { return uiScaleMode; }
  void SetUiScaleMode(ScaleMode value);
  float ScaleFactor() const { return scaleFactor; }
  void SetScaleFactor(float value);
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit; }
  void SetReferencePixelsPerUnit(float value);
  const Vector2& ReferenceResolution() const { return referenceResolution; }
  void SetReferenceResolution(const Vector2& value);
  ScreenMatchMode MatchMode() const { return screenMatchMode; }
  void SetMatchMode(ScreenMatchMode value);
  float MatchWidthOrHeight() const { return matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float value);
  Unit PhysicalUnit() const { return physicalUnit; }
  void SetPhysicalUnit(Unit value);
  float FallbackScreenDPI() const { return fallbackScreenDPI; }
  void SetFallbackScreenDPI(float value);
  float DefaultSpriteDPI() const { return defaultSpriteDPI; }
  void SetDefaultSpriteDPI(float value);

  static float UnitFactor(Unit unit);

  // Applies the current mode to the canvas (nothing unless it is a root screen-space canvas).
  void Handle();

  void OnEnable() override { Handle(); }
  void OnDisable() override;
  static void DeclareFields(FieldList& fields);

 protected:
  virtual void HandleConstantPixelSize();
  virtual void HandleScaleWithScreenSize();
  virtual void HandleConstantPhysicalSize();
  // The screen density the physical mode uses (0 when unknown).
  virtual float ScreenDpi() const;
  void ApplyScaleFactor(float value);
  void ApplyReferencePixelsPerUnit(float value);

 private:
  void Reapply() {
    if (IsLive()) Handle();
  }
  Canvas* TargetCanvas() const;

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;
  float referencePixelsPerUnit = 100;
  Vector2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  Unit physicalUnit = Unit::Points;
  float fallbackScreenDPI = 96;
  float defaultSpriteDPI = 96;
};

}  // namespace Engine
