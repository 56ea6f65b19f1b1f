/*
 * Stores only a start time and subtracts it from the world's unscaled clock on every query, so
 * reading never disturbs the measurement.
 */
#include "stagetools/timers/Stopwatch.h"

#include <cmath>

#include "platform/engine/World.h"

namespace StageTools::Timers {

void Stopwatch::Start() { startTime = Engine::World::Current().clock().unscaledTime; }

double Stopwatch::ElapsedSeconds() const { return Engine::World::Current().clock().unscaledTime - startTime; }

std::int64_t Stopwatch::ElapsedTicks() const {
  // 1.5 seconds becomes 15000000 ticks.
  return static_cast<std::int64_t>(std::llround(ElapsedSeconds() * static_cast<double>(TicksPerSecond)));
}

}  // namespace StageTools::Timers
