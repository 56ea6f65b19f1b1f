#pragma once
// An operation that completes in a later frame (scene loads, picture loads). Routines wait
// for it with `co_await WaitFor(op)`.
#include <memory>

#include "platform/engine/Event.h"

namespace Engine {

class AsyncOperation {
 public:
  bool IsDone() const { return done; }
  float Progress() const { return progress; }
  bool Failed() const { return failed; }

  void SetProgress(float value) { progress = value; }
  void Complete(bool success = true) {
    if (done) return;
    done = true;
    failed = !success;
    progress = 1.0f;
    Completed.Invoke(*this);
  }

  Event<AsyncOperation&> Completed;

 private:
  bool done = false;
  bool failed = false;
  float progress = 0.0f;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Engine
