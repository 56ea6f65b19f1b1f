/*
 * Keeps one shared list of timers and drives it from a component's per-frame Update. Registering,
 * releasing and updating all call Validate first, so the component is recreated if the current
 * world lacks it. The list itself is static and does not belong to that component.
 */
#include "stagetools/timers/TimerManager.h"

#include <algorithm>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace StageTools::Timers {

PROUD_REGISTER_COMPONENT(StageTools::Timers::TimerManager, "TimerManager")

void TimerManager::Validate() {
  if (Engine::FindObjectOfType<TimerManager>(true)) return;
  Engine::GameObject* object = Engine::GameObject::Create("TimerManager");
  Engine::DontDestroyOnLoad(object);
  object->AddComponent<TimerManager>();
}

// The engine's per-frame call forwards to the static overload, which does the work.
void TimerManager::Update() { Update(Engine::Time::DeltaTime()); }

std::vector<std::shared_ptr<Timer>>& TimerManager::Timers() {
  static std::vector<std::shared_ptr<Timer>> timers;
  return timers;
}

std::vector<std::shared_ptr<Timer>>::iterator TimerManager::Find(const Timer& timer) {
  auto& timers = Timers();
  // Matches by address, so two timers with equal settings stay distinct entries.
  return std::find_if(timers.begin(), timers.end(),
                      [&timer](const std::shared_ptr<Timer>& registered) { return registered.get() == &timer; });
}

bool TimerManager::IsRegistered(const Timer& timer) { return Find(timer) != Timers().end(); }

void TimerManager::RegisterTimer(std::shared_ptr<Timer> timer) {
  Validate();
  if (!timer || IsRegistered(*timer)) return;
  Timers().push_back(std::move(timer));
}

void TimerManager::ReleaseTimer(const Timer& timer) {
  Validate();
  const auto found = Find(timer);
  if (found != Timers().end()) Timers().erase(found);
}

void TimerManager::Update(float deltaTime) {
  Validate();
  if (Timers().empty()) return;
  // The copy keeps the pass's timers alive while handlers release them.
  const auto pass = Timers();
  for (const auto& timer : pass) {
    // The check is repeated for each timer because an earlier handler may have released a later
    // one, which the copy still holds.
    if (IsRegistered(*timer)) timer->Update(deltaTime);
  }
}

std::shared_ptr<Timer> TimerManager::Timeout(float delay, TickDelegate callback) {
  // A repeat count of 1 makes the timer dispose itself after its first tick, so the caller need
  // not keep the result.
  auto timer = Timer::Create(delay, 1);
  timer->Tick.Add(std::move(callback));
  timer->Start();
  return timer;
}

}  // namespace StageTools::Timers

