#pragma once
// Stepwise routines as C++20 coroutines. A member function returning Routine and started with
// Component::StartRoutine runs at once up to its first wait; the engine resumes it once per
// frame when its wait is over:
//
//   Engine::Routine Fade() {
//     co_await Engine::WaitForSeconds(0.3f);
//     co_await Engine::NextFrame();
//     co_await Engine::WaitUntil([&] { return ready; });
//     co_await Engine::WaitFor(loadOperation);
//     co_await Engine::WaitForEndOfFrame();
//     co_await OtherRoutine();   // runs the inner routine to its end
//   }
//
// A routine belongs to the component that started it and ends when that component is
// destroyed or its scene object deactivated.
#include <exception>
#include <functional>
#include <utility>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/CoroutineCompat.h"

namespace Engine {

enum class WaitKind { None, Seconds, NextFrame, Until, Operation, EndOfFrame, Routine };

struct RoutineWait {
  WaitKind kind = WaitKind::None;
  double until = 0;                 // Seconds: scaled game time to reach
  long long frame = 0;              // NextFrame: the frame in which the wait was made
  std::function<bool()> condition;  // Until
  AsyncOperationPtr operation;      // Operation

  static RoutineWait Of(WaitKind k) {
    RoutineWait w;
    w.kind = k;
    return w;
  }
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    coro::coroutine_handle<promise_type> inner;  // a nested routine being awaited
    std::exception_ptr error;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle(h) {}
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle = std::exchange(other.handle, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Awaiting a routine inside another one runs it to its end.
  bool await_ready() const noexcept { return !handle || handle.done(); }
  void await_suspend(Handle outer) {
    outer.promise().wait = RoutineWait::Of(WaitKind::Routine);
    outer.promise().inner = std::exchange(handle, {});
  }
  void await_resume() const noexcept {}

  Handle Release() { return std::exchange(handle, {}); }

 private:
  void Reset() {
    if (handle) handle.destroy();
    handle = {};
  }
  Handle handle;
};

// Awaitables have constructors on purpose: g++ 12 destroys aggregate temporaries of a
// co_await expression twice.
struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct NextFrame {
  NextFrame() {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
  WaitForEndOfFrame() {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = RoutineWait::Of(WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait::Of(WaitKind::Until);
    h.promise().wait.condition = condition;
  }
  void await_resume() const noexcept {}
};

struct WaitFor {
  explicit WaitFor(AsyncOperationPtr op) : operation(std::move(op)) {}
  AsyncOperationPtr operation;
  bool await_ready() const { return !operation || operation->IsDone(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = RoutineWait::Of(WaitKind::Operation);
    h.promise().wait.operation = operation;
  }
  void await_resume() const noexcept {}
};

}  // namespace Engine
