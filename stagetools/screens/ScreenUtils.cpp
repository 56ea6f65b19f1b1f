/*
 * Answers every pixel and inch query from live platform values, so a resized display shows up in
 * the next call. Conversions in both directions go through Dpi(), which means that a forced
 * density changes all the inch results together. The forced density is the only state kept here;
 * the Android getters read the platform's metrics directly.
 */
#include "stagetools/screens/ScreenUtils.h"

#include <cmath>
#include <cstdint>

#include "platform/engine/Platform.h"
#include "stagetools/core/PerWorld.h"

namespace StageTools::Screens {
namespace {
// Readers and writers both come through this accessor, so a stale value is reset before it can be
// read or overwritten.
float& Forced() {
  static Core::PerWorld<float> forced;
  if (forced.Stale()) forced.Reset();
  return forced.Get();
}
}  // namespace

float ScreenUtils::ForcedDpi() { return Forced(); }
void ScreenUtils::SetForcedDpi(float value) { Forced() = value; }

float ScreenUtils::Dpi() {
  // Zero or a negative value means no override, so SetForcedDpi(0) returns to the platform's
  // density.
  if (Forced() > 0) return Forced();
  switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Android: return static_cast<float>(AndroidDisplayUtils::DensityDPI());
    case Engine::RuntimePlatform::WebGLPlayer: return 96.0f;
    default: return Engine::Display::Dpi();
  }
}

int ScreenUtils::WidthPixels() { return Engine::Display::Width(); }
int ScreenUtils::HeightPixels() { return Engine::Display::Height(); }

int ScreenUtils::DiagonalPixels() {
  // Squares are summed in 64 bits because a 32-bit int overflows once a side passes 46340 pixels.
  const std::int64_t w = WidthPixels(), h = HeightPixels();
  // The cast drops the fraction: 1920 by 1080 gives about 2202.9, returned as 2202.
  return static_cast<int>(std::sqrt(static_cast<double>(w * w + h * h)));
}

float ScreenUtils::WidthInches() { return static_cast<float>(WidthPixels()) / Dpi(); }
float ScreenUtils::HeightInches() { return static_cast<float>(HeightPixels()) / Dpi(); }
float ScreenUtils::DiagonalInches() { return static_cast<float>(DiagonalPixels()) / Dpi(); }
float ScreenUtils::PixelsToInches(int pixels) { return static_cast<float>(pixels) / Dpi(); }
// Truncates toward zero: half an inch at 163 dpi is 81.5, which becomes 81 pixels.
int ScreenUtils::InchesToPixels(float inches) { return static_cast<int>(Dpi() * inches); }

float AndroidDisplayUtils::Density() { return Engine::Application::AndroidMetrics().density; }
int AndroidDisplayUtils::DensityDPI() { return Engine::Application::AndroidMetrics().densityDpi; }
int AndroidDisplayUtils::HeightPixels() { return Engine::Application::AndroidMetrics().heightPixels; }
int AndroidDisplayUtils::WidthPixels() { return Engine::Application::AndroidMetrics().widthPixels; }
float AndroidDisplayUtils::ScaledDensity() { return Engine::Application::AndroidMetrics().scaledDensity; }
float AndroidDisplayUtils::XDPI() { return Engine::Application::AndroidMetrics().xdpi; }
float AndroidDisplayUtils::YDPI() { return Engine::Application::AndroidMetrics().ydpi; }

}  // namespace StageTools::Screens
