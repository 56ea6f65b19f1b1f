/*
 * Computes a scale factor and a pixel density from the selected mode and pushes both into the
 * canvas on the same object. Property setters store their value first and then run the whole
 * calculation again if the component is live. The mode handlers are virtual and reach the canvas
 * through the two Apply methods, which look it up on each call, so no canvas pointer is kept.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "platform/math/MathUtils.h"
#include "platform/ui/Canvas.h"

namespace Engine {

PROUD_REGISTER_COMPONENT(Engine::CanvasScaler, "CanvasScaler")

void CanvasScaler::DeclareFields(FieldList& f) {
  Component::DeclareFields(f);
  f.Add("uiScaleMode", &CanvasScaler::uiScaleMode);
  f.Add("scaleFactor", &CanvasScaler::scaleFactor);
  f.Add("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
  f.Add("referenceResolution", &CanvasScaler::referenceResolution);
  f.Add("screenMatchMode", &CanvasScaler::screenMatchMode);
  f.Add("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  f.Add("physicalUnit", &CanvasScaler::physicalUnit);
  f.Add("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI);
  f.Add("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
}

// How many of the unit make one inch; a value outside the enumeration falls through to 1, the same
// as inches.
float CanvasScaler::UnitFactor(Unit unit) {
  switch (unit) {
    case Unit::Centimeters: return 2.54f;
    case Unit::Millimeters: return 25.4f;
    case Unit::Inches: return 1;
    case Unit::Points: return 72;
    case Unit::Picas: return 6;
  }
  return 1;
}

// Nested and world-space canvases yield null, which turns the Apply methods into no-ops for them.
Canvas* CanvasScaler::TargetCanvas() const {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->IsRootCanvas() || canvas->RenderMode() == CanvasRenderMode::WorldSpace) return nullptr;
  return canvas;
}

void CanvasScaler::Handle() {
  if (!TargetCanvas()) return;
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize: HandleConstantPixelSize(); break;
    case ScaleMode::ScaleWithScreenSize: HandleScaleWithScreenSize(); break;
    case ScaleMode::ConstantPhysicalSize: HandleConstantPhysicalSize(); break;
  }
}

// Puts back 1 and 100, the defaults of Canvas itself, not whatever values the canvas had before
// this component was enabled.
void CanvasScaler::OnDisable() {
  ApplyScaleFactor(1);
  ApplyReferencePixelsPerUnit(100);
}

void CanvasScaler::HandleConstantPixelSize() {
  ApplyScaleFactor(scaleFactor);
  ApplyReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::HandleScaleWithScreenSize() {
  const Vector2 screen(static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
  float factor = 1;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float logWidth = std::log2(screen.x / referenceResolution.x);
      const float logHeight = std::log2(screen.y / referenceResolution.y);
      // Blending logarithms lets opposite ratios cancel: 1600x300 against 800x600 gives logs 1 and
      // -1, so match 0.5 yields 2^0 = 1, where averaging the ratios 2 and 0.5 would give 1.25.
      factor = std::pow(2.0f, LerpUnclamped(logWidth, logHeight, matchWidthOrHeight));
      break;
    }
    case ScreenMatchMode::Expand:
      // The smaller ratio keeps the canvas at least as large as the reference on both axes:
      // 1600x300 against 800x600 gives 0.5, hence 3200x600 units.
      factor = std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
      break;
    case ScreenMatchMode::Shrink:
      // The larger ratio keeps the canvas within the reference on both axes: the same screen gives
      // 2, hence 800x150 units.
      factor = std::max(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
      break;
  }
  ApplyScaleFactor(factor);
  ApplyReferencePixelsPerUnit(referencePixelsPerUnit);
}

float CanvasScaler::ScreenDpi() const { return Display::Dpi(); }

void CanvasScaler::HandleConstantPhysicalSize() {
  const float reported = ScreenDpi();
  const float dpi = reported == 0 ? fallbackScreenDPI : reported;
  const float unitFactor = UnitFactor(physicalUnit);
  // Pixels per inch over units per inch gives pixels per unit: 96 dpi in points is 96 / 72, about
  // 1.33.
  ApplyScaleFactor(dpi / unitFactor);
  // With the default values this is 100 * 72 / 96 = 75.
  ApplyReferencePixelsPerUnit(referencePixelsPerUnit * unitFactor / defaultSpriteDPI);
}

void CanvasScaler::ApplyScaleFactor(float value) {
  if (Canvas* canvas = TargetCanvas()) canvas->SetScaleFactor(value);
}

void CanvasScaler::ApplyReferencePixelsPerUnit(float value) {
  if (Canvas* canvas = TargetCanvas()) canvas->SetReferencePixelsPerUnit(value);
}

void CanvasScaler::SetUiScaleMode(ScaleMode value) {
  uiScaleMode = value;
  Reapply();
}
void CanvasScaler::SetScaleFactor(float value) {
  scaleFactor = value;
  Reapply();
}
void CanvasScaler::SetReferencePixelsPerUnit(float value) {
  referencePixelsPerUnit = value;
  Reapply();
}
void CanvasScaler::SetReferenceResolution(const Vector2& value) {
  referenceResolution = value;
  Reapply();
}
void CanvasScaler::SetMatchMode(ScreenMatchMode value) {
  screenMatchMode = value;
  Reapply();
}
void CanvasScaler::SetMatchWidthOrHeight(float value) {
  matchWidthOrHeight = value;
  Reapply();
}
void CanvasScaler::SetPhysicalUnit(Unit value) {
  physicalUnit = value;
  Reapply();
}
void CanvasScaler::SetFallbackScreenDPI(float value) {
  fallbackScreenDPI = value;
  Reapply();
}
void CanvasScaler::SetDefaultSpriteDPI(float value) {
  defaultSpriteDPI = value;
  Reapply();
}

}  // namespace Engine
