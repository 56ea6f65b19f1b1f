/*
 * Checks that the stopwatch follows real frame time, whatever the game's time scale, and that a
 * second Start begins again from zero.
 */
#include <gtest/gtest.h>

#include "platform/engine/Time.h"
#include "stagetools/timers/Stopwatch.h"
#include "support/EngineFixture.h"

namespace {

class StopwatchTest : public TestSupport::EngineTest {};

TEST_F(StopwatchTest, CountsTheUnscaledClockInHundredNanosecondTicks) {
  Frames(10);
  StageTools::Timers::Stopwatch watch;
  watch.Start();
  EXPECT_EQ(watch.ElapsedTicks(), 0);
  Engine::Time::SetTimeScale(0.25f);  // a slowed game clock does not slow the playing time
  Frames(90, 1.0f / 60);
  EXPECT_NEAR(watch.ElapsedSeconds(), 1.5, 1e-6);
  // 90 frames of 1/60 s are 1.5 s, or 15,000,000 ticks; the tolerance of 20 ticks is 2
  // microseconds.
  EXPECT_NEAR(static_cast<double>(watch.ElapsedTicks()), 15000000.0, 20.0);
  Engine::Time::SetTimeScale(0);
  Frames(30, 0.5f);
  EXPECT_NEAR(watch.ElapsedSeconds(), 16.5, 1e-5);
  watch.Start();
  EXPECT_EQ(watch.ElapsedTicks(), 0);
}

}  // namespace
