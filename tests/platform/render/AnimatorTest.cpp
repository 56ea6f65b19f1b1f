/*
 * Drives an Animator frame by frame through a small controller and checks the state, the pose and
 * the callbacks after each step. The fixture writes the controller into a scene file and loads it,
 * so the tests also cover reading it from JSON. Triggers are set between frames and take effect in
 * the next one, which is why each SetTrigger is followed by Frames before the state is read. Most
 * steps last 0.25 s against clips of 1 s, so poses and normalized times come out as round
 * quarters. The last two tests bring controllers of their own, one that loops and several that
 * must be refused.
 */
#include <gtest/gtest.h>

#include "platform/engine/Fields.h"
#include "platform/engine/Log.h"
#include "platform/render/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

using namespace Engine;
using Engine::Testing::AnglesNear;
using Engine::Testing::VectorNear;

namespace {

// Counts the visits of the state it is attached to.
class CountingBehaviour : public StateMachineBehaviour {
 public:
  int enters = 0;
  int exits = 0;
  std::string exitedState;
  void OnStateEnter(Animator&, const AnimatorStateInfo&) override { ++enters; }
  void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
    ++exits;
    exitedState = state.name;
    // Switches the animator off in the middle of its own transition. The transition must still be
    // completed: the test finds Disassembled as the current state afterwards.
    animator.SetEnabled(false);  // as a completion callback may do
  }
};
// The string is the name that the "behaviours" list in the JSON uses. A name that is not
// registered makes the controller fail to load, as the "Nope" case below shows.
PROUD_REGISTER_STATE_MACHINE_BEHAVIOUR(CountingBehaviour, "CountingBehaviour")

// Assembled (default, no clip) -> "Disassemble" -> Disassembling (1 s: the cover rises from
// y 0 to y 2 and its renderer goes off at 0.5 s) -> at its end -> Disassembled.
const char* kModel = R"({"objects": [{"name": "Model", "components": [{"type": "Animator", "controller": {
  "defaultState": "Assembled",
  "states": [
    {"name": "Assembled"},
    {"name": "Disassembling", "behaviours": ["CountingBehaviour"], "clip": {
      "curves": [{"path": "Cover", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}],
      "rendererCurves": [{"path": "Cover", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}]}},
    {"name": "Disassembled"}],
  "transitions": [
    {"from": "Assembled", "to": "Disassembling", "trigger": "Disassemble"},
    {"from": "Disassembling", "to": "Disassembled", "exitTime": 1},
    {"to": "Assembled", "trigger": "Reset"}]}}],
  "children": [{"name": "Cover", "components": [{"type": "MeshRenderer"}]}]}]})";

class AnimatorTest : public TestSupport::EngineTest {
 protected:
  // The file has to be written before LoadScene asks for it by name. If the ASSERT fails, gtest
  // skips the test body, so the null pointers are not used.
  void SetUp() override {
    EngineTest::SetUp();
    dir.Write("content/scenes/Model.json", kModel);
    ASSERT_TRUE(world->LoadScene("Model"));
    animator = world->Find("Model")->GetComponent<Animator>();
    cover = &world->Find("Model")->transform().Find("Cover")->gameObject();
  }
  Animator* animator = nullptr;
  GameObject* cover = nullptr;
};

TEST_F(AnimatorTest, TriggerPlaysTheClipAndTheExitHookRunsOnce) {
  auto* hook = animator->GetBehaviour<CountingBehaviour>();
  ASSERT_NE(hook, nullptr);
  // Assembled has no clip and its only way out needs a trigger, so time passing alone must not
  // leave it.
  Frames(2, 0.25f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Assembled");
  animator->SetTrigger("Disassemble");
  Frames(1, 0.25f);  // enters at 0 (the rest of the frame is dropped)
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Disassembling"));
  EXPECT_EQ(hook->enters, 1);
  // 2 x 0.25 s brings the clip to 0.5 s: the cover is halfway from 0 to 2, and the renderer key at
  // 0.5 already counts at exactly that time.
  Frames(2, 0.25f);
  EXPECT_TRUE(VectorNear(cover->transform().LocalPosition(), Vector3(0, 1, 0), 1e-6f));
  EXPECT_FALSE(cover->GetComponent<MeshRenderer>()->Enabled());
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  Frames(2, 0.25f);  // reaches 1: leaves at once
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Disassembled");
  EXPECT_EQ(hook->exits, 1);
  EXPECT_EQ(hook->exitedState, "Disassembling");
  // The frame at 0.75 s set y to 1.5. The next one reached 1 s and left the state without sampling
  // the clip again, so y 2 is not seen, and Disassembled has no clip to move the cover.
  EXPECT_TRUE(VectorNear(cover->transform().LocalPosition(), Vector3(0, 1.5f, 0), 1e-6f));  // pose of the last evaluation
  // The hook disabled the animator: nothing moves or changes any more.
  EXPECT_FALSE(animator->Enabled());
  Frames(10, 0.25f);
  EXPECT_EQ(hook->exits, 1);

  animator->SetEnabled(true);
  // The Reset transition has no "from", so it also applies in Disassembled. The exit count stays
  // at 1 because Disassembling is not left a second time.
  animator->SetTrigger("Reset");  // from any state
  Frames(1, 0.25f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Assembled");
  EXPECT_EQ(hook->exits, 1);
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsItsPoseAndSpeedScalesTime) {
  animator->SetTrigger("Disassemble");
  Frames(1, 0.25f);
  animator->SetSpeed(0.5f);
  Frames(2, 0.25f);  // 2 x 0.125 s
  // 0.25 s of the clip have been played: y = 2 x 0.25 = 0.5.
  EXPECT_TRUE(VectorNear(cover->transform().LocalPosition(), Vector3(0, 0.5f, 0), 1e-6f));
  animator->SetEnabled(false);
  Frames(3, 0.25f);
  EXPECT_TRUE(VectorNear(cover->transform().LocalPosition(), Vector3(0, 0.5f, 0), 1e-6f));
  animator->SetEnabled(true);
  animator->SetSpeed(0);
  Frames(3, 0.25f);
  // Neither the three disabled frames nor the three at speed 0 moved the time on. One frame at
  // full speed then goes from 0.25 to 0.5, which is y 1.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
  animator->SetSpeed(1);
  Frames(1, 0.25f);
  EXPECT_TRUE(VectorNear(cover->transform().LocalPosition(), Vector3(0, 1, 0), 1e-6f));
}

TEST_F(AnimatorTest, TriggersStayUntilUsedOrResetAndUnknownOnesAreReported) {
  LogCapture log;
  animator->SetTrigger("Explode");
  EXPECT_TRUE(log.Contains("no trigger named 'Explode'"));
  // No frame runs between setting and resetting, so the trigger is gone before the animator looks
  // at it.
  animator->SetTrigger("Disassemble");
  animator->ResetTrigger("Disassemble");
  Frames(2, 0.25f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Assembled");
  animator->SetTrigger("Reset");  // from any state, consumed by restarting Assembled
  Frames(1, 0.25f);
  animator->SetTrigger("Disassemble");
  Frames(1, 0.25f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "Disassembling");
}

TEST_F(AnimatorTest, LoopingRotationTurnsThroughWholeTurns) {
  // 0 and 360 degrees are the same orientation, so the keys must be blended as angles; blending
  // them as orientations would leave the rotor still.
  dir.Write("content/resources/Animations/Spin.json", R"({"defaultState": "Spin", "states": [{"name": "Spin", "clip":
    {"loop": true, "curves": [{"path": "", "property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 360, 0]}]}]}}]})");
  GameObject* rotor = GameObject::Create("Rotor");
  auto* spin = rotor->AddComponent<Animator>();
  spin->SetController(AnimatorController::Load("Animations/Spin"));
  // The default state gets the whole first frame, unlike a state entered through a transition,
  // which starts at 0: a quarter of 360 is 90 degrees.
  Frames(1, 0.25f);
  EXPECT_TRUE(AnglesNear(rotor->transform().LocalEulerAngles(), Vector3(0, 90, 0), 1e-3f));
  Frames(4, 0.25f);  // 1.25 s: the second turn
  EXPECT_TRUE(AnglesNear(rotor->transform().LocalEulerAngles(), Vector3(0, 90, 0), 1e-3f));
  // The normalized time of a looping clip runs on past 1: the whole part counts finished turns,
  // and the fraction 0.25 gives the pose.
  EXPECT_FLOAT_EQ(spin->GetCurrentAnimatorStateInfo().normalizedTime, 1.25f);
}

TEST_F(AnimatorTest, BadControllersFailWithTheReason) {
  const std::pair<const char*, const char*> bad[] = {
      {R"({"states": []})", "at least one state"},
      {R"({"states": [{"name": "A", "behaviours": ["Nope"]}]})", "unknown state machine behaviour 'Nope'"},
      {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "trigger": "T"}]})", "does not exist"},
      {R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "exitTime": 1}]})", "needs a trigger"},
      {R"({"states": [{"name": "A", "clip": {"curves": [{"path": "", "property": "position", "keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 0, "value": [0, 0, 0]}]}]}}]})",
       "increasing time order"},
  };
  for (const auto& [json, reason] : bad) {
    // A new context for each case, so that an earlier error cannot satisfy the search for this
    // one's reason.
    LoadContext ctx("inline");
    EXPECT_EQ(AnimatorController::FromJson(Json::parse(json), ctx), nullptr) << json;
    EXPECT_NE(ctx.Error().find(reason), std::string::npos) << json << " gave " << ctx.Error();
  }
}

}  // namespace
