/*
 * Each getter reads the current world's Clock afresh, so a call while no world exists ends the
 * program in World::Current(). The double totals are narrowed to float, and a new time scale first
 * counts in the next World::Step().
 */
#include "platform/engine/Time.h"

#include "platform/engine/World.h"

namespace Engine {

float Time::DeltaTime() { return World::Current().clock().deltaTime; }
float Time::UnscaledDeltaTime() { return World::Current().clock().unscaledDeltaTime; }
float Time::TimeSinceStart() { return static_cast<float>(World::Current().clock().time); }
float Time::UnscaledTime() { return static_cast<float>(World::Current().clock().unscaledTime); }
float Time::RealtimeSinceStartup() { return static_cast<float>(World::Current().clock().unscaledTime); }
long long Time::FrameCount() { return World::Current().clock().frameCount; }
float Time::TimeScale() { return World::Current().clock().timeScale; }
void Time::SetTimeScale(float scale) { World::Current().clock().timeScale = scale; }

}  // namespace Engine
