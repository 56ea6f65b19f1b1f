#pragma once
// Frame-driven timer: ticks every `delay` seconds of frame time while running, at most once per
// frame, and completes after `repeatCount` ticks (0 or less: never). Timers are shared objects;
// the manager holds every registered timer and advances it each frame.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Event.h"

namespace StageTools::Timers {

using TickDelegate = std::function<void()>;

// State of a timer at the moment it raised an event.
class TimerArgs {
 public:
  TimerArgs(float delay, std::int64_t repeatCount, float deltaTime, float totalTime, std::int64_t iterations)
      : delay(delay), repeatCount(repeatCount), deltaTime(deltaTime), totalTime(totalTime), iterations(iterations) {}

  float Delay() const { return delay; }
  std::int64_t RepeatCount() const { return repeatCount; }
  float DeltaTime() const { return deltaTime; }
  float TotalTime() const { return totalTime; }
  std::int64_t Iterations() const { return iterations; }

 private:
  float delay;
  std::int64_t repeatCount;
  float deltaTime;
  float totalTime;
  std::int64_t iterations;
};

class Timer : public std::enable_shared_from_this<Timer> {
 public:
  // A new timer is registered with the manager and stopped until Start().
  static std::shared_ptr<Timer> Create(float delay, std::int64_t repeatCount);

  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  Engine::Event<> Tick;
  Engine::Event<Timer&, const TimerArgs&> Elapsed;
  Engine::Event<Timer&, const TimerArgs&> Completed;

  void Start();
  // Stops and restarts the wait for the next tick; iterations and total time stay.
  void Stop();
  // Zeroes every counter and stops.
  void Reset();
  // Removes every subscriber and unregisters the timer: the manager no longer advances it.
  void Dispose();

  // One frame of deltaTime seconds; does nothing while stopped. A frame that reaches the delay
  // ticks once and drops the excess time.
  void Update(float deltaTime);

  float Delay() const { return delay; }
  std::int64_t RepeatCount() const { return repeatCount; }
  float DeltaTime() const { return deltaTime; }
  float TotalTime() const { return totalTime; }
  std::int64_t Iterations() const { return iterations; }
  bool Running() const { return running; }

 protected:
  Timer(float delay, std::int64_t repeatCount);

  void Iteration();
  void OnTick();
  void OnElapsed();
  void OnCompleted();

 private:
  TimerArgs Args() const;

  float delay;
  std::int64_t repeatCount;
  float deltaTime = 0.0f;
  float totalTime = 0.0f;
  std::int64_t iterations = 0;
  bool running = false;
  float timeCounter = 0.0f;
};

}  // namespace StageTools::Timers
