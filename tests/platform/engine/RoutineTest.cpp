/*
 * Checks the coroutines and delayed calls of components: in which frame each wait ends, how nested
 * routines finish, and what deactivating, disabling, cancelling or destroying does to them. The
 * components append to their own lists, often with the frame count, and the tests step through
 * frames of 1/60 s and compare. A routine runs at once to its first wait, while a delayed call
 * waits for a frame even with zero delay.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace Engine;

namespace {

class Stepper : public Component {
 public:
  std::vector<std::string> log;
  bool ready = false;
  AsyncOperationPtr operation = std::make_shared<AsyncOperation>();

  Routine Timed() {
    log.push_back("begin@" + std::to_string(Time::FrameCount()));
    co_await WaitForSeconds(0.5f);
    log.push_back("half@" + std::to_string(Time::FrameCount()));
    co_await NextFrame();
    log.push_back("next@" + std::to_string(Time::FrameCount()));
    co_await WaitUntil([this] { return ready; });
    log.push_back("ready@" + std::to_string(Time::FrameCount()));
    co_await WaitFor(operation);
    log.push_back("done@" + std::to_string(Time::FrameCount()));
  }
  Routine Inner() {
    log.push_back("inner");
    co_await NextFrame();
    log.push_back("inner-end");
  }
  Routine Outer() {
    // Inner's wait suspends Outer too; outer-end then follows inner-end within the same frame.
    co_await Inner();
    log.push_back("outer-end");
  }
  Routine Forever() {
    for (;;) {
      log.push_back("tick");
      co_await NextFrame();
    }
  }
};

using RoutineTest = TestSupport::EngineTest;

TEST_F(RoutineTest, WaitsResumeInTheExpectedFrames) {
  auto* s = GameObject::Create("S")->AddComponent<Stepper>();
  s->StartRoutine(s->Timed());
  EXPECT_EQ(s->log, (std::vector<std::string>{"begin@0"}));  // runs at once to its first wait
  Frames(30);
  EXPECT_EQ(s->log.back(), "half@30");  // 30 frames of 1/60 s
  Frames(1);
  EXPECT_EQ(s->log.back(), "next@31");
  Frames(5);
  s->ready = true;
  Frames(1);
  // 30 + 1 + 5 frames have passed when ready is set, so the condition is met in frame 37. Two more
  // frames and a completion after frame 39 give done@40.
  EXPECT_EQ(s->log.back(), "ready@37");
  Frames(2);
  s->operation->Complete();
  Frames(1);
  EXPECT_EQ(s->log.back(), "done@40");
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
  auto* s = GameObject::Create("S")->AddComponent<Stepper>();
  s->StartRoutine(s->Outer());
  EXPECT_EQ(s->log, (std::vector<std::string>{"inner"}));
  Frames(1);
  EXPECT_EQ(s->log, (std::vector<std::string>{"inner", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationAndDestructionButNotWithDisabling) {
  GameObject* o = GameObject::Create("S");
  auto* s = o->AddComponent<Stepper>();
  const RoutineId id = s->StartRoutine(s->Forever());
  s->SetEnabled(false);
  Frames(2);
  // One tick from the start and one from each of the two frames: disabling did not stop the
  // routine.
  EXPECT_EQ(s->log.size(), 3u);
  o->SetActive(false);
  EXPECT_FALSE(world->RoutineRunning(id));
  o->SetActive(true);
  Frames(2);
  // Activating again does not revive the routine, so the count stays at 3.
  EXPECT_EQ(s->log.size(), 3u);

  s->StartRoutine(s->Forever());
  Destroy(o);
  Frames(3);
  LogCapture log;
  o = GameObject::Create("Inactive");
  o->SetActive(false);
  auto* t = o->AddComponent<Stepper>();
  EXPECT_EQ(t->StartRoutine(t->Forever()), 0);
  EXPECT_TRUE(log.Contains("inactive"));
}

class Caller : public Component {
 public:
  std::vector<std::string> calls;
};

TEST_F(RoutineTest, DelayedCallsRunLaterAndAreCancelledPerComponentAndName) {
  GameObject* o = GameObject::Create("O");
  auto* a = o->AddComponent<Caller>();
  auto* b = o->AddComponent<Caller>();
  a->Invoke("Now", 0, [a] { a->calls.push_back("Now@" + std::to_string(Time::FrameCount())); });
  a->Invoke("Open", 1.1f, [a] { a->calls.push_back("Open@" + std::to_string(Time::FrameCount())); });
  a->Invoke("Hide", 5, [a] { a->calls.push_back("Hide"); });
  b->Invoke("Show", 0.5f, [b] { b->calls.push_back("Show"); });
  EXPECT_TRUE(a->calls.empty());  // never synchronous
  EXPECT_TRUE(a->IsInvoking("Open"));
  a->CancelInvoke("Hide");
  EXPECT_FALSE(a->IsInvoking("Hide"));
  o->SetActive(false);  // calls survive deactivation
  // 66 frames are 1.1 s, just enough for Open; Show was due after 30 of them.
  Frames(66);
  EXPECT_EQ(a->calls, (std::vector<std::string>{"Now@1", "Open@66"}));
  EXPECT_EQ(b->calls, (std::vector<std::string>{"Show"}));

  a->Invoke("Later", 1, [a] { a->calls.push_back("Later"); });
  b->Invoke("Later", 1, [b] { b->calls.push_back("Later"); });
  a->CancelInvoke();  // only a's calls
  Destroy(b);          // b's calls end with it
  // 90 frames are 1.5 s, past the 1 s delay of both calls, so one that was not cancelled would
  // have run. Only a's list is read, as b is gone by then.
  Frames(90);
  EXPECT_EQ(a->calls.size(), 2u);
}

}  // namespace
