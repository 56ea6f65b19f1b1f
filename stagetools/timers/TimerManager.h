#pragma once
// Advances every registered timer once per frame, in registration order. The component lives
// on a scene object "TimerManager" that survives scene changes and is made on first use.
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "stagetools/timers/Timer.h"

namespace StageTools::Timers {

class TimerManager : public Engine::Component {
 public:
  // Appends the timer unless it is already registered.
  static void RegisterTimer(std::shared_ptr<Timer> timer);
  static void ReleaseTimer(const Timer& timer);

  // One frame: updates the timers registered when the pass begins, skipping those released
  // during the pass; timers registered during the pass are first advanced in the next one.
  static void Update(float deltaTime);

  // Calls callback once, in the first frame in which delay seconds have passed. The returned
  // timer may be disposed to cancel the call.
  static std::shared_ptr<Timer> Timeout(float delay, TickDelegate callback);

 private:
  void Update() override;
  // Makes the manager's scene object when the current world has none.
  static void Validate();
  static std::vector<std::shared_ptr<Timer>>& Timers();
  static std::vector<std::shared_ptr<Timer>>::iterator Find(const Timer& timer);
  static bool IsRegistered(const Timer& timer);
};

}  // namespace StageTools::Timers
