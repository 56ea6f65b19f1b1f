#pragma once
// Elapsed playing time on the engine's unscaled clock: deterministic in headless runs, and
// unaffected by the time scale and the wall clock.
#include <cstdint>

namespace StageTools::Timers {

class Stopwatch {
 public:
  static constexpr std::int64_t TicksPerSecond = 10000000;  // 100-nanosecond ticks

  // Starts (or restarts) at the current frame's unscaled time.
  void Start();
  double ElapsedSeconds() const;
  // The elapsed time in 100-nanosecond ticks, rounded.
  std::int64_t ElapsedTicks() const;

 private:
  double startTime = 0;
};

}  // namespace StageTools::Timers
