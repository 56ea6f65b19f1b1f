/*
 * Create registers a stopped timer, Start lets the manager's Update calls accumulate time, and
 * reaching the delay runs Iteration. Each iteration raises Tick, then Elapsed, and on the last one
 * Completed, after which the timer disposes itself.
 */
#include "stagetools/timers/Timer.h"

#include "stagetools/timers/TimerManager.h"

namespace StageTools::Timers {

std::shared_ptr<Timer> Timer::Create(float delay, std::int64_t repeatCount) {
  // The constructor is protected, so std::make_shared cannot reach it.
  std::shared_ptr<Timer> timer(new Timer(delay, repeatCount));
  TimerManager::RegisterTimer(timer);
  return timer;
}

Timer::Timer(float delay, std::int64_t repeatCount) : delay(delay), repeatCount(repeatCount) {}

void Timer::Start() { running = true; }

void Timer::Stop() {
  running = false;
  timeCounter = 0.0f;
}

void Timer::Reset() {
  timeCounter = 0.0f;
  deltaTime = 0.0f;
  totalTime = 0.0f;
  iterations = 0;
  running = false;
}

void Timer::Dispose() {
  Tick.Clear();
  Elapsed.Clear();
  Completed.Clear();
  TimerManager::ReleaseTimer(*this);
}

void Timer::Update(float frameDelta) {
  if (!running) return;
  deltaTime = frameDelta;
  totalTime += frameDelta;
  timeCounter += frameDelta;
  if (timeCounter >= delay) {
    // With a delay of 1 and frames of 0.4, the third frame reaches 1.2 and ticks; the next wait
    // starts from 0, not 0.2.
    timeCounter = 0.0f;
    Iteration();
  }
}

void Timer::Iteration() {
  // A handler may drop the last owner of this timer (dispose it and forget it).
  const auto keepAlive = shared_from_this();
  ++iterations;
  OnTick();
  OnElapsed();
  if (repeatCount > 0 && iterations == repeatCount) {
    running = false;
    // Completed must come before Dispose, which clears its subscribers.
    OnCompleted();
    Dispose();
  }
}

void Timer::OnTick() { Tick.Invoke(); }

void Timer::OnElapsed() {
  if (Elapsed.Count() > 0) Elapsed.Invoke(*this, Args());
}

void Timer::OnCompleted() {
  if (Completed.Count() > 0) Completed.Invoke(*this, Args());
}

TimerArgs Timer::Args() const { return TimerArgs(delay, repeatCount, deltaTime, totalTime, iterations); }

}  // namespace StageTools::Timers
