/*
 * Scales a canvas by screen density so that one canvas unit matches a physical unit. A forced
 * density wins over the system's, and the fallback is used when the result is zero. The controller
 * holds a density of its own and passes it on when ForceDpi is called.
 */
#include "stagetools/screens/DpiCanvasScaler.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Platform.h"
#include "stagetools/screens/ScreenUtils.h"

namespace StageTools::Screens {

PROUD_REGISTER_COMPONENT(StageTools::Screens::DpiCanvasScaler, "DpiCanvasScaler")
PROUD_REGISTER_COMPONENT(StageTools::Screens::DpiCanvasScalerController, "DpiCanvasScalerController")

void DpiCanvasScaler::DeclareFields(Engine::FieldList& f) {
  CanvasScaler::DeclareFields(f);
  f.Add("forcedDpi", &DpiCanvasScaler::forcedDpi);
}

void DpiCanvasScaler::SetForcedDpi(float value) {
  if (value == forcedDpi) return;
  forcedDpi = value;
  // A component that is not live only stores the value.
  if (IsLive()) Handle();
}

void DpiCanvasScaler::HandleConstantPhysicalSize() {
  float density = Engine::Application::Platform() == Engine::RuntimePlatform::Android
                      ? static_cast<float>(AndroidDisplayUtils::DensityDPI())
                      : Engine::Display::Dpi();
  // Zero or a negative value means that no density is forced.
  if (forcedDpi > 0) density = forcedDpi;
  if (density == 0) density = FallbackScreenDPI();
  float unitFactor = 1;
  switch (PhysicalUnit()) {
    case Unit::Centimeters: unitFactor = 2.54f; break;
    case Unit::Millimeters: unitFactor = 25.4f; break;
    case Unit::Inches: unitFactor = 1; break;
    case Unit::Points: unitFactor = 72; break;
    case Unit::Picas: unitFactor = 6; break;
  }
  // unitFactor is the number of units in an inch, so 160 dpi with Points gives 160 / 72, about
  // 2.22 pixels per point.
  ApplyScaleFactor(density / unitFactor);
  ApplyReferencePixelsPerUnit(unitFactor * ReferencePixelsPerUnit() / DefaultSpriteDPI());
}

void DpiCanvasScalerController::DeclareFields(Engine::FieldList& f) {
  Component::DeclareFields(f);
  f.Add("dpi", &DpiCanvasScalerController::dpi);
}

void DpiCanvasScalerController::ForceDpi() {
  if (auto* scaler = GetComponent<DpiCanvasScaler>()) scaler->SetForcedDpi(static_cast<float>(dpi));
}

}  // namespace StageTools::Screens
