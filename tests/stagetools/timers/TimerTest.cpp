/*
 * Checks the life of a timer: creation, start, ticks, completion, stop, reset and disposal, and
 * how TimerManager advances all registered timers in one pass. Creating a timer registers it, but
 * time counts for it only after Start. Most tests call TimerManager::Update with chosen frame
 * times, so the expected totals are exact; the last one lets the engine's frames drive the manager
 * object. In a frame that reaches the delay, Tick comes first, then Elapsed, then Completed if the
 * repeat count is used up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stagetools/timers/Timer.h"
#include "stagetools/timers/TimerManager.h"
#include "support/EngineFixture.h"

using namespace StageTools::Timers;

namespace {

// The manager's list is shared by the whole program: every timer a test creates is disposed
// afterwards, so no handler outlives the test's locals.
class TimerTest : public TestSupport::EngineTest {
 protected:
  std::shared_ptr<Timer> Make(float delay, std::int64_t repeatCount) { return Keep(Timer::Create(delay, repeatCount)); }
  // Takes a timer that is already made, so the ones from Timeout or from inside a handler are
  // cleaned up as well.
  std::shared_ptr<Timer> Keep(std::shared_ptr<Timer> timer) {
    created.push_back(timer);
    return timer;
  }
  void TearDown() override {
    // Some timers have already been completed or disposed by their test, so Dispose must accept a
    // second call.
    for (auto& timer : created) timer->Dispose();
    EngineTest::TearDown();
  }

  std::vector<std::shared_ptr<Timer>> created;
};

}  // namespace

TEST_F(TimerTest, DoesNotRunUntilStarted) {
  auto timer = Make(1.0f, 0);
  int ticks = 0;
  timer->Tick.Add([&] { ++ticks; });
  TimerManager::Update(5.0f);
  EXPECT_FALSE(timer->Running());
  EXPECT_EQ(timer->TotalTime(), 0.0f);
  timer->Start();
  TimerManager::Update(0.5f);
  EXPECT_TRUE(timer->Running());
  EXPECT_EQ(timer->TotalTime(), 0.5f);
  EXPECT_EQ(timer->DeltaTime(), 0.5f);
  EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, LongFrameTicksOnceAndDropsTheExcess) {
  auto timer = Make(1.0f, 0);
  int ticks = 0;
  timer->Tick.Add([&] { ++ticks; });
  timer->Start();
  // The frame covers three whole delays, yet Tick is raised once. Handlers therefore cannot count
  // ticks to measure time; TotalTime still holds the full 3.5 s.
  TimerManager::Update(3.5f);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timer->Iterations(), 1);
  EXPECT_EQ(timer->TotalTime(), 3.5f);
  // The wait restarts from 0, not from the 2.5 s left over.
  TimerManager::Update(0.75f);
  EXPECT_EQ(ticks, 1);
  TimerManager::Update(0.25f);
  EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, TicksThenRaisesElapsedWithItsState) {
  auto timer = Make(0.5f, 0);
  std::vector<std::string> events;
  std::vector<TimerArgs> args;
  timer->Tick.Add([&] { events.push_back("tick"); });
  timer->Elapsed.Add([&](Timer& sender, const TimerArgs& state) {
    EXPECT_EQ(&sender, timer.get());
    events.push_back("elapsed");
    // Keeps a copy of the state. The first entry must still say 0.5 s and 1 iteration after the
    // timer has moved on, so the arguments are a snapshot and not a view of the timer.
    args.push_back(state);
  });
  timer->Start();
  // Four frames of 0.25 s reach the 0.5 s delay at the second and fourth frame.
  for (int frame = 0; frame < 4; ++frame) TimerManager::Update(0.25f);
  EXPECT_EQ(events, (std::vector<std::string>{"tick", "elapsed", "tick", "elapsed"}));
  ASSERT_EQ(args.size(), 2u);
  EXPECT_EQ(args[1].Delay(), 0.5f);
  EXPECT_EQ(args[1].RepeatCount(), 0);
  EXPECT_EQ(args[1].DeltaTime(), 0.25f);
  EXPECT_EQ(args[0].TotalTime(), 0.5f);
  EXPECT_EQ(args[1].TotalTime(), 1.0f);
  EXPECT_EQ(args[0].Iterations(), 1);
  EXPECT_EQ(args[1].Iterations(), 2);
}

TEST_F(TimerTest, RepeatCountZeroNeverCompletes) {
  auto timer = Make(1.0f, 0);
  int completed = 0;
  timer->Completed.Add([&](Timer&, const TimerArgs&) { ++completed; });
  timer->Start();
  for (int frame = 0; frame < 1000; ++frame) TimerManager::Update(1.0f);
  EXPECT_EQ(timer->Iterations(), 1000);
  EXPECT_TRUE(timer->Running());
  EXPECT_EQ(completed, 0);
}

TEST_F(TimerTest, CompletesAfterRepeatCountTicksAndLeavesTheManager) {
  auto timer = Make(1.0f, 3);
  std::vector<std::string> events;
  std::int64_t completedIterations = 0;
  timer->Tick.Add([&] { events.push_back("tick"); });
  timer->Completed.Add([&](Timer& sender, const TimerArgs& state) {
    // The timer has already stopped when Completed is raised, so a handler sees its final state.
    EXPECT_FALSE(sender.Running());
    events.push_back("completed");
    completedIterations = state.Iterations();
  });
  timer->Start();
  // Two frames more than needed: they must add neither ticks nor time, so the total stays at 3 s.
  for (int frame = 0; frame < 5; ++frame) TimerManager::Update(1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"tick", "tick", "tick", "completed"}));
  EXPECT_EQ(completedIterations, 3);
  EXPECT_FALSE(timer->Running());
  EXPECT_EQ(timer->Iterations(), 3);
  EXPECT_EQ(timer->TotalTime(), 3.0f);
  // Completion also removes the handlers, which lets go of whatever they captured.
  EXPECT_FALSE(timer->Tick.Count() > 0);
  EXPECT_FALSE(timer->Completed.Count() > 0);
  // Unregistered: starting it again does not bring it back into the manager's pass.
  timer->Start();
  TimerManager::Update(1.0f);
  EXPECT_EQ(timer->TotalTime(), 3.0f);
}

TEST_F(TimerTest, StopRestartsTheWaitAndResetClearsTheCounters) {
  auto timer = Make(1.0f, 0);
  int ticks = 0;
  timer->Tick.Add([&] { ++ticks; });
  timer->Start();
  TimerManager::Update(0.75f);
  // Stop throws away the 0.75 s already waited but keeps the totals. After the restart a full
  // second is needed again, and the total becomes 0.75 + 0.75 + 0.25 = 1.75 s.
  timer->Stop();
  TimerManager::Update(1.0f);
  EXPECT_FALSE(timer->Running());
  EXPECT_EQ(timer->TotalTime(), 0.75f);
  timer->Start();
  TimerManager::Update(0.75f);
  EXPECT_EQ(ticks, 0);
  TimerManager::Update(0.25f);
  EXPECT_EQ(ticks, 1);
  timer->Stop();
  EXPECT_EQ(timer->Iterations(), 1);
  EXPECT_EQ(timer->TotalTime(), 1.75f);

  timer->Start();
  TimerManager::Update(0.5f);
  // Unlike Stop, Reset also clears the iterations and times. The timer stays registered, so it can
  // be started again.
  timer->Reset();
  EXPECT_FALSE(timer->Running());
  EXPECT_EQ(timer->Iterations(), 0);
  EXPECT_EQ(timer->TotalTime(), 0.0f);
  EXPECT_EQ(timer->DeltaTime(), 0.0f);
  timer->Start();
  TimerManager::Update(0.75f);
  // Had the 0.5 s survived, the wait would be at 1.25 s and a second tick would have come.
  EXPECT_EQ(ticks, 1);  // the half second before the reset is gone
}

TEST_F(TimerTest, DisposeCancelsTheTimer) {
  auto timer = Make(1.0f, 0);
  int ticks = 0;
  timer->Tick.Add([&] { ++ticks; });
  timer->Start();
  timer->Dispose();
  EXPECT_FALSE(timer->Tick.Count() > 0);
  TimerManager::Update(5.0f);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(timer->TotalTime(), 0.0f);
}

TEST_F(TimerTest, DisposeFromTheTickHandlerStopsEverythingAfterIt) {
  auto timer = Make(1.0f, 2);
  int elapsed = 0, completed = 0;
  // Disposing inside Tick must cut off the rest of the same frame, so Elapsed is not raised. The
  // iteration and the time were counted before Tick, which is why both read 1 afterwards.
  timer->Tick.Add([&] { timer->Dispose(); });
  timer->Elapsed.Add([&](Timer&, const TimerArgs&) { ++elapsed; });
  timer->Completed.Add([&](Timer&, const TimerArgs&) { ++completed; });
  timer->Start();
  TimerManager::Update(1.0f);
  TimerManager::Update(1.0f);
  EXPECT_EQ(elapsed, 0);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(timer->Iterations(), 1);
  EXPECT_EQ(timer->TotalTime(), 1.0f);
}

TEST_F(TimerTest, RegisteringTwiceStillAdvancesOncePerFrame) {
  auto timer = Make(1.0f, 0);
  // Creation has already registered the timer. A second entry in the list would advance it by 1 s
  // in a 0.5 s frame.
  TimerManager::RegisterTimer(timer);
  timer->Start();
  TimerManager::Update(0.5f);
  EXPECT_EQ(timer->TotalTime(), 0.5f);
  // Releasing takes the timer out of the pass without disposing it, so its time stands still at
  // 0.5 s.
  TimerManager::ReleaseTimer(*timer);
  TimerManager::Update(0.5f);
  EXPECT_EQ(timer->TotalTime(), 0.5f);
}

// Changes made by handlers during a pass: a timer that leaves does not make the next one miss
// the frame, a timer released by another is not advanced, and a timer created during the pass
// waits for the next frame.
TEST_F(TimerTest, ManagerPassToleratesTimersLeavingAndJoining) {
  // A repeat count of 1 makes this timer complete and leave the list in the middle of the pass,
  // just before the second one's turn.
  auto first = Make(1.0f, 1);
  auto second = Make(1.0f, 0);
  auto third = Make(1.0f, 0);
  std::shared_ptr<Timer> joined;
  std::vector<std::string> ticks;
  first->Tick.Add([&] {
    ticks.push_back("first");
    // The third timer comes later in the same pass and is due in this frame, so a pass that still
    // advanced it would record its tick.
    third->Dispose();
    joined = Keep(Timer::Create(1.0f, 0));
    joined->Start();
  });
  second->Tick.Add([&] { ticks.push_back("second"); });
  third->Tick.Add([&] { ticks.push_back("third"); });
  first->Start();
  second->Start();
  third->Start();

  TimerManager::Update(1.0f);
  EXPECT_EQ(ticks, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(third->TotalTime(), 0.0f);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->TotalTime(), 0.0f);
  TimerManager::Update(0.5f);
  EXPECT_EQ(joined->TotalTime(), 0.5f);
  // 1 s from the first pass and 0.5 s from the next: the second timer missed no frame and was not
  // advanced twice.
  EXPECT_EQ(second->TotalTime(), 1.5f);
}

TEST_F(TimerTest, TimeoutCallsOnceInTheFrameThatReachesTheDelay) {
  struct Case {
    std::vector<float> deltas;
    int callFrame;  // 1-based
  };
  // The call comes in the first frame where the sum reaches 2 s: 0.7 * 3 = 2.1 in frame 3, or 1.5
  // + 0.25 + 0.25 = 2 exactly. The remaining frames would reveal a second call.
  const Case cases[] = {
      {{2.0f, 1.0f, 1.0f}, 1},
      {{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 4},
      {{0.7f, 0.7f, 0.7f, 0.7f}, 3},
      {{1.5f, 0.25f, 0.25f, 3.0f, 3.0f}, 3},
      {{1.0f, 0.9f, 10.0f, 1.0f}, 3},
  };
  for (const Case& timeoutCase : cases) {
    SCOPED_TRACE(timeoutCase.callFrame);
    std::vector<int> calls;
    int frame = 0;
    // Timeout returns a timer that is already running. The handler reads the frame number when it
    // is called, not when it is created.
    auto timer = Keep(TimerManager::Timeout(2.0f, [&] { calls.push_back(frame); }));
    for (float delta : timeoutCase.deltas) {
      ++frame;
      TimerManager::Update(delta);
    }
    EXPECT_EQ(calls, std::vector<int>{timeoutCase.callFrame});
    EXPECT_FALSE(timer->Running());
  }
}

TEST_F(TimerTest, TimeoutReleasesItsTimerAndCanBeCancelled) {
  int calls = 0;
  // The returned shared pointer is dropped at once, so the manager alone keeps this timer alive
  // until it fires.
  std::weak_ptr<Timer> fired = TimerManager::Timeout(1.0f, [&] { ++calls; });
  // Adds 100 so that a call from the cancelled timer could not be mistaken for the expected one.
  auto cancelled = Keep(TimerManager::Timeout(1.0f, [&] { calls += 100; }));
  TimerManager::Update(0.5f);
  cancelled->Dispose();
  TimerManager::Update(0.5f);
  TimerManager::Update(1.0f);
  EXPECT_EQ(calls, 1);
  // Nothing holds the fired timer once it has left the manager.
  EXPECT_TRUE(fired.expired());
  // This timer is not in the fixture's list, so if it did survive it is disposed here, before the
  // local counter its handler refers to goes away.
  if (auto leftover = fired.lock()) leftover->Dispose();
}

TEST_F(TimerTest, TheSurvivingManagerObjectAdvancesTimersWithTheFrameTime) {
  int ticks = 0;
  auto timer = Make(0.5f, 2);
  timer->Tick.Add([&] { ++ticks; });
  timer->Start();
  Engine::GameObject* manager = world->Find("TimerManager");
  ASSERT_NE(manager, nullptr);
  // The manager object has to live in the scene that survives scene changes, or timers would stop
  // when a scene is replaced.
  EXPECT_EQ(manager->SceneHandle(), world->SurvivingSceneHandle());
  // At 60 frames per second, 29 frames are about 0.483 s, just short of the delay; the 30th
  // reaches 0.5 s.
  Frames(29);
  EXPECT_EQ(ticks, 0);
  Frames(1);
  EXPECT_EQ(ticks, 1);
  // Another second would be enough for two more ticks, but the repeat count of 2 ends the timer
  // after one.
  Frames(60);
  EXPECT_EQ(ticks, 2);  // completed after its repeat count
}
