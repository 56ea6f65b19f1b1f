// The two-finger trackers fed by real frames of touch events.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/math/VectorMath.h"
#include "stagetools/touch/PinchGesture.h"
#include "stagetools/touch/TwoFingerGesture.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

namespace {

using Engine::Vector2;
using StageTools::TouchControls::PinchGesture;
using StageTools::TouchControls::TwoFingerGesture;
using StageTools::TouchControls::TwoFingerGestureState;

// Both trackers sit on one object and see the same touches, while only the two-finger tracker's
// callbacks feed `events`. Touch calls made between frames are checked after the next `Frame`, so
// several calls before one `Frame` act as simultaneous.
class GestureTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* object = Engine::GameObject::Create("Camera");
    twoFinger = object->AddComponent<TwoFingerGesture>();
    pinch = object->AddComponent<PinchGesture>();
    // Each callback appends one letter, so comparing with "S" proves not just that Started fired
    // but that it fired once and that neither Moved nor Ended came with it.
    twoFinger->Started.Add([this](TwoFingerGesture*) { events.push_back('S'); });
    twoFinger->Moved.Add([this](TwoFingerGesture*) { events.push_back('M'); });
    twoFinger->Ended.Add([this](TwoFingerGesture*) { events.push_back('E'); });
    // One frame without touches runs here, so a test's first touch does not fall into the
    // components' first frame.
    Frames(1);
  }
  Engine::InputDevice& Input() { return world->input(); }
  // One frame, and the tracker events it raised.
  std::string Frame() {
    // Clearing before the frame rather than after it drops letters left by earlier frames, so the
    // result holds this frame alone.
    events.clear();
    Frames(1);
    return events;
  }
  // A point at `radius` from `from` in the direction `degrees` clockwise from screen-up.
  static Vector2 Towards(Vector2 from, float degrees, float radius) {
    const float r = degrees * 0.017453292f;
    // Sine goes to x and cosine to y, the reverse of the usual polar form, which puts zero at
    // screen-up and turns clockwise: 90 degrees gives an offset of (radius, 0).
    return from + radius * Vector2(std::sin(r), std::cos(r));
  }

  TwoFingerGesture* twoFinger = nullptr;
  PinchGesture* pinch = nullptr;
  std::string events;
};

TEST(TwoFingerAngle, GrowsClockwiseFromScreenUpInto0To360) {
  struct Case {
    Vector2 direction;
    float degrees;
  };
  for (const Case& c : {Case{{0, 1}, 0}, Case{{1, 0}, 90}, Case{{0, -1}, 180}, Case{{-1, 0}, 270}, Case{{1, 1}, 45},
                        Case{{-1, 1}, 315}}) {
    // Screen-up is the reference direction. The pair (1, 1) and (-1, 1) shows that the sign of x
    // matters: the left one must give 315, not 45 or -45.
    EXPECT_NEAR(TwoFingerGesture::ComputeAngle({0, 1}, c.direction), c.degrees, 1e-4f) << c.degrees;
  }
}

TEST_F(GestureTest, TwoFingersDownTogetherStartOnceMoveAndLiftTogetherEndOnce) {
  Input().TouchBegin(3, {100, 100});
  Input().TouchBegin(5, {100, 200});
  EXPECT_EQ(Frame(), "S");  // both in Began: no Moved
  EXPECT_EQ(twoFinger->State(), TwoFingerGestureState::Active);
  EXPECT_EQ(twoFinger->touch1FingerId, 3);
  EXPECT_EQ(twoFinger->touch2FingerId, 5);
  // The initial values are taken in the frame the pair starts: the fingers stand 100 pixels apart,
  // the second straight above the first, hence angle 0 and centre (100, 150).
  EXPECT_FLOAT_EQ(twoFinger->InitialPinchSize(), 100);
  EXPECT_FLOAT_EQ(twoFinger->InitialAngle(), 0);
  EXPECT_TRUE(Engine::Testing::VectorNear(twoFinger->InitialPinchCenter(), Vector2(100, 150), 1e-4f));
  EXPECT_FLOAT_EQ(twoFinger->DeltaPinchSize(), 0);

  // The second finger turns a quarter to the right and moves out to 200 pixels.
  Input().TouchMove(5, {300, 100});
  EXPECT_EQ(Frame(), "M");
  EXPECT_FLOAT_EQ(twoFinger->Angle(), 90);
  EXPECT_FLOAT_EQ(twoFinger->DeltaAngle(), 90);
  EXPECT_FLOAT_EQ(twoFinger->PinchSize(), 200);
  // Size goes from 100 to 200, and the centre from (100, 150) to (200, 100), which gives the
  // centre delta of (100, -50) below.
  EXPECT_FLOAT_EQ(twoFinger->DeltaPinchSize(), 100);
  EXPECT_TRUE(Engine::Testing::VectorNear(twoFinger->PinchCenter(), Vector2(200, 100), 1e-4f));
  EXPECT_TRUE(Engine::Testing::VectorNear(twoFinger->DeltaPinchCenter(), Vector2(100, -50), 1e-4f));

  // A second move separates the totals from the per-frame deltas. The centre is now (200, 125), so
  // its total is (100, -25) from the start, though this frame alone moved it by (0, 25).
  Input().TouchMove(5, {300, 150});
  EXPECT_EQ(Frame(), "M");
  EXPECT_FLOAT_EQ(twoFinger->TotalDeltaPinchSize(), twoFinger->PinchSize() - 100);
  // The total equals the current angle only because the pair started at angle 0.
  EXPECT_NEAR(twoFinger->TotalDeltaAngle(), twoFinger->Angle(), 1e-4f);
  EXPECT_TRUE(Engine::Testing::VectorNear(twoFinger->TotalDeltaPinchCenter(), Vector2(100, -25), 1e-4f));

  // Resting fingers still report Moved, with no change.
  EXPECT_EQ(Frame(), "M");
  EXPECT_FLOAT_EQ(twoFinger->DeltaAngle(), 0);
  EXPECT_FLOAT_EQ(twoFinger->DeltaPinchSize(), 0);

  Input().TouchEnd(3, {100, 100});
  Input().TouchEnd(5, {300, 150});
  // Both fingers lift in the same frame, yet the pair must end once and not once per finger.
  EXPECT_EQ(Frame(), "E");
  EXPECT_EQ(twoFinger->State(), TwoFingerGestureState::Inactive);
  EXPECT_EQ(twoFinger->touch1FingerId, -1);
  EXPECT_EQ(twoFinger->touch2FingerId, -1);
  // Ending also clears the measurements, including the initial ones, so nothing of the old pair
  // shows while the tracker is inactive.
  EXPECT_FLOAT_EQ(twoFinger->PinchSize(), 0);
  EXPECT_FLOAT_EQ(twoFinger->TotalDeltaAngle(), 0);
  EXPECT_FLOAT_EQ(twoFinger->InitialPinchSize(), 0);
  EXPECT_EQ(Frame(), "");
}

TEST_F(GestureTest, ARotationAcrossScreenUpChangesByTwoDegreesNotMinus358) {
  const Vector2 first(400, 300);
  Input().TouchBegin(0, first);
  Input().TouchBegin(1, Towards(first, 359, 150));
  Frame();
  EXPECT_NEAR(twoFinger->Angle(), 359, 1e-3f);
  Input().TouchMove(1, Towards(first, 1, 150));
  EXPECT_EQ(Frame(), "M");
  EXPECT_NEAR(twoFinger->Angle(), 1, 1e-3f);
  // The plain difference 1 - 359 is -358; the tracker must report the short way round, +2.
  EXPECT_NEAR(twoFinger->DeltaAngle(), 2, 1e-3f);
  Input().TouchMove(1, Towards(first, 358, 150));
  Frame();
  // Going back from 1 to 358 crosses screen-up the other way, so the short way is -3.
  EXPECT_NEAR(twoFinger->DeltaAngle(), -3, 1e-3f);
  // The total runs from the starting 359 to 358, which is -1 and agrees with the sum of the steps,
  // +2 - 3.
  EXPECT_NEAR(twoFinger->TotalDeltaAngle(), -1, 1e-3f);
}

TEST_F(GestureTest, AThirdFingerIsIgnoredThenPairsWithTheRemainingOneWithoutStarting) {
  Input().TouchBegin(0, {100, 100});
  Input().TouchBegin(1, {300, 100});
  EXPECT_EQ(Frame(), "S");
  Input().TouchBegin(2, {900, 900});
  EXPECT_EQ(Frame(), "M");  // the pair rests; the newcomer is no part of it
  EXPECT_TRUE(Engine::Testing::VectorNear(twoFinger->PinchCenter(), Vector2(200, 100), 1e-4f));
  EXPECT_FLOAT_EQ(twoFinger->PinchSize(), 200);

  Input().TouchEnd(0, {100, 100});
  EXPECT_EQ(Frame(), "E");
  EXPECT_EQ(twoFinger->touch1FingerId, -1);
  // Only the lifted finger's slot is cleared. Finger 1 keeps the second slot and does not move up
  // to the first, so code reading the ids must cope with an empty first slot.
  EXPECT_EQ(twoFinger->touch2FingerId, 1);

  // The remaining finger and the third one: neither began, so no Started and no Active.
  EXPECT_EQ(Frame(), "M");
  EXPECT_EQ(twoFinger->State(), TwoFingerGestureState::Inactive);
  // The third finger fills the empty first slot one frame after the lift. Moved is raised although
  // the state stays Inactive, so a Moved event does not imply an active pair.
  EXPECT_EQ(twoFinger->touch1FingerId, 2);
  EXPECT_EQ(twoFinger->touch2FingerId, 1);
  EXPECT_FLOAT_EQ(twoFinger->PinchSize(), Engine::Distance(Vector2(900, 900), Vector2(300, 100)));
}

TEST_F(GestureTest, CancelEndsThePairAndALoneLastFingerEndsSilently) {
  Input().TouchBegin(0, {100, 100});
  Input().TouchBegin(1, {300, 100});
  Frame();
  // The last argument makes this a cancel instead of a normal lift; the pair must end the same
  // way.
  Input().TouchEnd(1, {300, 100}, true);
  EXPECT_EQ(Frame(), "E");
  EXPECT_EQ(twoFinger->State(), TwoFingerGestureState::Inactive);
  EXPECT_EQ(Frame(), "");  // one finger resting: nothing changes
  EXPECT_EQ(twoFinger->touch1FingerId, 0);

  Input().TouchEnd(0, {100, 100});
  EXPECT_EQ(Frame(), "");
  EXPECT_EQ(twoFinger->touch1FingerId, -1);
  EXPECT_EQ(twoFinger->touch2FingerId, -1);

  // A new finger that lands while another is already down starts a new pair.
  Input().TouchBegin(4, {100, 100});
  Frame();
  Input().TouchBegin(6, {100, 400});
  // One finger in Began is enough to start a pair: finger 4 had already rested for a frame. In the
  // third-finger test neither finger was in Began when they were paired, hence no start there.
  EXPECT_EQ(Frame(), "S");
  EXPECT_EQ(twoFinger->State(), TwoFingerGestureState::Active);
  EXPECT_FLOAT_EQ(twoFinger->InitialPinchSize(), 300);
}

TEST_F(GestureTest, PinchMeasuresTheFingersAndPansFromTheRemainingFingerAfterALift) {
  Input().TouchBegin(0, {100, 100});
  Frame();
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->PinchCenter(), Vector2(100, 100), 1e-4f));
  // A lone finger already has a centre, but its first frame has no earlier position to compare
  // with, so the delta is zero.
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->DeltaPinchCenter(), Vector2(0, 0), 1e-4f));
  Input().TouchMove(0, {120, 100});
  Frame();
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->DeltaPinchCenter(), Vector2(20, 0), 1e-4f));

  Input().TouchBegin(1, {320, 100});
  Frame();
  EXPECT_FLOAT_EQ(pinch->PinchSize(), 200);
  EXPECT_FLOAT_EQ(pinch->DeltaPinchSize(), 0);  // a finger began
  // The centre jumps from (120, 100) to the midpoint (220, 100) as the second finger lands.
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->PinchCenter(), Vector2(220, 100), 1e-4f));

  Input().TouchMove(1, {420, 100});
  Frame();
  EXPECT_FLOAT_EQ(pinch->DeltaPinchSize(), 100);
  // Both deltas agree after one move; the next move tells them apart. The size goes 200, 300, 250,
  // so the last step is -50 while the change since the pinch began is +50.
  EXPECT_FLOAT_EQ(pinch->DeltaPinchSizeSincePinchStart(), 100);
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->DeltaPinchCenter(), Vector2(50, 0), 1e-4f));
  Input().TouchMove(1, {370, 100});
  Frame();
  EXPECT_FLOAT_EQ(pinch->DeltaPinchSize(), -50);
  EXPECT_FLOAT_EQ(pinch->DeltaPinchSizeSincePinchStart(), 50);

  // The second finger lifts: the centre jumps to the first finger, the sizes clear.
  Input().TouchEnd(1, {370, 100});
  Frame();
  EXPECT_EQ(pinch->touch2FingerId, -1);
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->PinchCenter(), Vector2(120, 100), 1e-4f));
  EXPECT_FLOAT_EQ(pinch->PinchSize(), 0);
  EXPECT_FLOAT_EQ(pinch->DeltaPinchSizeSincePinchStart(), 0);

  // Moving the remaining finger pans by its own travel, without a jump.
  Input().TouchMove(0, {130, 95});
  Frame();
  // The delta is measured from the finger's own last position (120, 100), not from the old
  // midpoint (245, 100), which would throw the view sideways.
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->DeltaPinchCenter(), Vector2(10, -5), 1e-4f));
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->PinchCenter(), Vector2(130, 95), 1e-4f));

  Input().TouchEnd(0, {130, 95});
  Frame();
  // The second frame runs with no touches left, and the checks require centre and delta to be back
  // at zero by then.
  Frame();
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->PinchCenter(), Vector2(0, 0), 1e-4f));
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->DeltaPinchCenter(), Vector2(0, 0), 1e-4f));
}

TEST_F(GestureTest, PinchWhenTheFirstFingerOfThePairLiftsCentresOnTheSecond) {
  Input().TouchBegin(0, {100, 100});
  Input().TouchBegin(1, {300, 200});
  Frame();
  Input().TouchEnd(0, {100, 100});
  Frame();
  // The mirror of the case above: the first slot empties, and the centre must come from the
  // second.
  EXPECT_EQ(pinch->touch1FingerId, -1);
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->PinchCenter(), Vector2(300, 200), 1e-4f));
  Input().TouchMove(1, {310, 200});
  Frame();
  EXPECT_TRUE(Engine::Testing::VectorNear(pinch->DeltaPinchCenter(), Vector2(10, 0), 1e-4f));
}

}  // namespace
