/*
 * Keeps the quality values as a subsystem of the current world, so each getter and setter acts on
 * whichever world is current at the call.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>

#include "platform/engine/World.h"

namespace Engine {
namespace {
struct QualitySettingsData {
  int antiAliasing = 0;
  int masterTextureLimit = 0;
  float shadowDistance = 50.0f;
  int shadowResolution = 2048;
};
QualitySettingsData& Current() { return World::Current().Subsystem<QualitySettingsData>(); }
}  // namespace

int QualitySettings::AntiAliasing() { return Current().antiAliasing; }

void QualitySettings::SetAntiAliasing(int samples) {
  // Tested from the highest count down, so 6 gives 4, while 1 and negative counts give 0.
  Current().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

int QualitySettings::MasterTextureLimit() { return Current().masterTextureLimit; }
void QualitySettings::SetMasterTextureLimit(int level) { Current().masterTextureLimit = std::max(0, level); }
float QualitySettings::ShadowDistance() { return Current().shadowDistance; }
void QualitySettings::SetShadowDistance(float distance) { Current().shadowDistance = std::max(0.0f, distance); }
int QualitySettings::ShadowResolution() { return Current().shadowResolution; }
// Only the range is enforced: 100 becomes 256, but 1000 stays 1000 and is not rounded to a power
// of two.
void QualitySettings::SetShadowResolution(int texels) { Current().shadowResolution = std::clamp(texels, 256, 4096); }

}  // namespace Engine
