// The touch controls fed by real frames of touches and mouse events, seen through the named
// messages they send.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "stagetools/touch/Draggable.h"
#include "stagetools/touch/Pinchable.h"
#include "stagetools/touch/Tappable.h"
#include "stagetools/touch/Touchable.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using namespace StageTools::TouchControls;

// Writes the name of every message it gets, "+" joined.
struct Recorder : Engine::Component {
  Recorder() {
    for (const char* name : {"OnTouchDown", "OnTouchMoved", "OnTouchOver", "OnTouchOut", "OnTouchIdle", "OnTouchUp",
                             "OnTouchCanceled", "OnTap", "OnMultiTap", "OnTapAndHold", "OnDraggingStarted",
                             "OnDraggingEnded", "OnPinchStarted", "OnPinchEnded"})
      OnMessage(name, [this, name](const std::any& argument) {
        // `name` is captured by value and points to a string literal, so it stays valid after the
        // loop has ended.
        Add(name);
        // The pointer form of any_cast gives null on another type, so a message with a different
        // argument or none is only logged and leaves the last values alone.
        if (const auto* touch = std::any_cast<Touch>(&argument)) lastTouch = *touch;
        if (const auto* speed = std::any_cast<Vector3>(&argument)) lastVector = *speed;
      });
    OnMessage("OnDraggingMoved", [this](const std::any& argument) {
      Add("OnDraggingMoved");
      // The value form throws on another type, so this message must carry a Vector3. The steps are
      // summed, which lets a test compare the total with the distance the object really moved.
      moved += std::any_cast<Vector3>(argument);
    });
    OnMessage("OnPinch", [this](const std::any& argument) {
      Add("OnPinch");
      pinch = std::any_cast<Pinch>(argument);
    });
  }
  void Add(const std::string& name) { log += (log.empty() ? "" : "+") + name; }
  // Returns the log and empties it, so the next call covers only messages sent since this one.
  std::string Take() {
    std::string taken = log;
    log.clear();
    return taken;
  }
  std::string log;
  Touch lastTouch;
  Vector3 lastVector{0, 0, 0};
  Vector3 moved{0, 0, 0};
  Pinch pinch;
};

// An orthographic camera looking along +z with 80 pixels a unit on a 1280 x 800 screen: a 2-unit
// box at (x, y) covers the pixels within 80 of (640 + 80x, 400 + 80y).
class TouchControlsTest : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* camera = Engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 0, -10});
    auto* lens = camera->AddComponent<Engine::Camera>();
    lens->SetOrthographic(true);
    // The size is half the visible height: 10 units over 800 pixels give the 80 pixels a unit that
    // the tests use for their positions.
    lens->SetOrthographicSize(5);
  }
  Engine::GameObject* Box(const std::string& name, Vector3 at, Vector3 size = {2, 2, 2}) {
    auto* object = Engine::GameObject::Create(name);
    object->transform().SetPosition(at);
    object->AddComponent<Engine::BoxCollider>()->SetSize(size);
    return object;
  }
  // A box at `at` with a Touchable, the given gesture components and a recorder.
  template <class... Gestures>
  Recorder* Touched(const std::string& name, Vector3 at = {0, 0, 0}) {
    auto* object = Box(name, at);
    object->AddComponent<Touchable>();
    auto* recorder = object->AddComponent<Recorder>();  // first, so it hears a message before the replies
    (object->AddComponent<Gestures>(), ...);
    return recorder;
  }
  Engine::InputDevice& Input() { return world->input(); }
  void Frame() { Frames(1); }

  static constexpr Vector2 Centre{640, 400};
};

TEST_F(TouchControlsTest, ATapOnTheColliderTapsAndAReleaseOutsideCancels) {
  Recorder* r = Touched<Tappable>("Box");
  Engine::LogCapture log;
  Input().TouchBegin(3, Centre);
  Frame();
  EXPECT_EQ(r->Take(), "OnTouchDown");
  EXPECT_EQ(r->lastTouch.fingerId, 3);
  // The camera looks from z = -10 at a box 2 deep around z = 0, so the ray meets the front face at
  // -1.
  EXPECT_NEAR(r->lastTouch.raycastHit.point.z, -1, 1e-4f);
  Input().TouchEnd(3, Centre);
  Frame();
  EXPECT_EQ(r->Take(), "OnTouchUp+OnTap");
  // This reads the engine's log, not the recorder's: the tap must be reported there as well.
  EXPECT_TRUE(log.Contains("OnTap"));

  // Off the collider and back, then lifted outside: no tap.
  Input().TouchBegin(3, Centre);
  Frame();
  // 200 pixels above the centre is 2.5 units, well outside the half-size of 1. The finger stays
  // tracked off the collider; Out and Over are sent on crossing the edge, after that frame's
  // OnTouchMoved.
  Input().TouchMove(3, {640, 600});
  Frame();
  Input().TouchMove(3, Centre);
  Frame();
  Input().TouchMove(3, {640, 600});
  Frame();
  Input().TouchEnd(3, {640, 600});
  Frame();
  EXPECT_EQ(r->Take(), "OnTouchDown+OnTouchMoved+OnTouchOut+OnTouchMoved+OnTouchOver+OnTouchMoved+OnTouchOut+"
                       "OnTouchCanceled");

  // A touch that begins beside the collider never starts.
  Input().TouchBegin(4, {900, 400});
  Frame();
  Input().TouchEnd(4, {900, 400});
  Frame();
  EXPECT_EQ(r->Take(), "");
}

TEST_F(TouchControlsTest, TheMouseStandsInWhenNoFingerTouchesAndIdlesWhenHeldStill) {
  Recorder* r = Touched<>("Box");
  Input().PointerDown(0, Centre);
  Frame();
  Frame();
  Frame();
  Input().PointerMove({650, 400});
  Frame();
  Input().PointerUp(0, {650, 400});
  Frame();
  // The press frame sends OnTouchDown, the two still frames one OnTouchIdle each, and the 10-pixel
  // move OnTouchMoved.
  EXPECT_EQ(r->Take(), "OnTouchDown+OnTouchIdle+OnTouchIdle+OnTouchMoved+OnTouchUp");
  // A press of mouse button 0 arrives under finger id 1.
  EXPECT_EQ(r->lastTouch.fingerId, 1);
}

TEST_F(TouchControlsTest, TheFocusKeepsASecondFingerOffOtherObjectsAndManyFingersOffAll) {
  Recorder* left = Touched<>("Left", {-3, 0, 0});
  Recorder* right = Touched<>("Right", {3, 0, 0});
  // The boxes at x = -3 and x = 3 have their centres at pixels 640 - 240 = 400 and 640 + 240 =
  // 880.
  Input().TouchBegin(0, {400, 400});
  Frame();
  Input().TouchBegin(1, {880, 400});
  Frame();
  EXPECT_EQ(left->Take(), "OnTouchDown+OnTouchIdle");
  EXPECT_EQ(right->Take(), "");  // the focus is held by the left box
  Input().TouchEnd(0, {400, 400});
  Input().TouchEnd(1, {880, 400});
  Frame();
  // Discards the messages of the release, so the checks below see only the two new fingers.
  left->Take();
  // Two fingers landing together: neither may start a touch.
  Input().TouchBegin(2, {400, 400});
  Input().TouchBegin(3, {880, 400});
  Frame();
  EXPECT_EQ(left->Take(), "");
  EXPECT_EQ(right->Take(), "");
}

TEST_F(TouchControlsTest, HitsOnTheScrollAreaAreSkippedByTheNearestHitTest) {
  Recorder* r = Touched<>("Box");
  // Its front face is at z = -5.5, ahead of the box's at -1, and at 10 units square it covers the
  // box completely.
  Engine::GameObject* scroll = Box("Scroll", {0, 0, -5}, {10, 10, 1});
  Input().TouchBegin(0, Centre);
  Frame();
  EXPECT_EQ(r->Take(), "");  // the scroll area is nearer
  Input().TouchEnd(0, Centre);
  Frame();
  // Naming the collider lets the hit test look past it to the box behind; the scroll area itself
  // has not moved.
  r->GetComponent<Touchable>()->scrollCollider = scroll->GetComponent<Engine::BoxCollider>();
  Input().TouchBegin(0, Centre);
  Frame();
  EXPECT_EQ(r->Take(), "OnTouchDown");
}

TEST_F(TouchControlsTest, MultiTapCountsTapsInARowAndTapAndHoldReplacesTheTap) {
  Recorder* r = Touched<Tappable>("Box");
  auto* tappable = r->GetComponent<Tappable>();
  tappable->multiTap = true;
  // With single taps off, the log shows multi-tap messages alone.
  tappable->tap = false;
  for (int i = 0; i < 3; ++i) {
    Input().TouchBegin(0, Centre);
    Frame();
    Input().TouchEnd(0, Centre);
    Frame();
  }
  // The second tap sends OnMultiTap, the third does not send another.
  EXPECT_EQ(r->Take(), "OnTouchDown+OnTouchUp+OnTouchDown+OnTouchUp+OnMultiTap+OnTouchDown+OnTouchUp");
  Frames(20);  // past the 0.2 s interval: counting starts afresh
  EXPECT_EQ(tappable->multiTapCounter, 0);

  tappable->multiTap = false;
  tappable->tap = true;
  tappable->tapAndHold = true;
  r->Take();
  Input().TouchBegin(0, Centre);
  Frames(70);
  Input().TouchEnd(0, Centre);
  Frame();
  const std::string log = r->Take();
  EXPECT_NE(log.find("OnTapAndHold"), std::string::npos) << log;
  // The plus sign keeps "OnTapAndHold" from matching. It would also miss an OnTap at the very end,
  // so the next check requires the log to end in the 9 letters of "OnTouchUp".
  EXPECT_EQ(log.find("OnTap+"), std::string::npos) << log;
  EXPECT_EQ(log.substr(log.size() - 9), "OnTouchUp") << log;
}

TEST_F(TouchControlsTest, DraggingMovesTheObjectWithTheFingerAndAStillReleaseHasNoSpeed) {
  Recorder* r = Touched<Draggable>("Box");
  // Grabbing off the centre shows that the box keeps its offset to the finger. The finger travels
  // (160, 80) pixels, so the box moves by (2, 1) units instead of centring on the finger.
  Input().TouchBegin(0, {660, 400});  // a quarter unit right of the centre
  Frame();
  Input().TouchMove(0, {740, 440});
  Frame();
  Input().TouchMove(0, {820, 480});
  Frame();
  EXPECT_TRUE(Engine::Testing::VectorNear(r->transform().Position(), Vector3(2, 1, 0), 1e-3f));
  EXPECT_TRUE(Engine::Testing::VectorNear(r->moved, Vector3(2, 1, 0), 1e-3f));
  Input().TouchEnd(0, {820, 480});
  Frame();
  EXPECT_EQ(r->Take(), "OnTouchDown+OnDraggingStarted+OnTouchMoved+OnDraggingMoved+OnTouchMoved+OnDraggingMoved+"
                       "OnTouchUp+OnDraggingEnded");
  // The release comes in the frame right after the last move, and the speed of that move must
  // still count.
  EXPECT_GT(r->lastVector.x, 0);  // units per second at release

  // The box now sits at (2, 1), which is pixel (800, 480), so the finger lands on its centre.
  // `lastVector` still holds the first drag's speed, so a zero proves that a new vector arrived
  // after the still frames.
  Input().TouchBegin(0, {800, 480});
  Frame();
  Frames(5);
  Input().TouchEnd(0, {800, 480});
  Frame();
  EXPECT_TRUE(Engine::Testing::VectorNear(r->lastVector, Vector3(0, 0, 0), 1e-6f));
}

TEST_F(TouchControlsTest, PinchableFollowsTwoFingersOfAMultiTouchTouchable) {
  Recorder* r = Touched<Pinchable>("Box");
  r->GetComponent<Touchable>()->multipleTouches = true;
  // At 6 units the box covers pixels 400 to 880 by 160 to 640. The default 2-unit box ends at y =
  // 480 and would lose the finger that goes to y = 560.
  r->GetComponent<Engine::BoxCollider>()->SetSize({6, 6, 2});
  Input().TouchBegin(0, {600, 400});
  Input().TouchBegin(1, {680, 400});
  Frame();
  EXPECT_EQ(r->Take(), "OnTouchDown+OnTouchDown+OnPinchStarted");
  Input().TouchMove(1, {600, 480});  // a quarter turn counter-clockwise, the same length
  Frame();
  // Here the angle grows counter-clockwise, the opposite of `TwoFingerGesture::ComputeAngle`.
  EXPECT_NEAR(r->pinch.angle, 90, 1e-3f);
  EXPECT_NEAR(r->pinch.currentDistance, 1, 1e-4f);
  Input().TouchMove(1, {600, 560});
  Frame();
  // The fingers go from 80 to 160 pixels apart, or from 1 to 2 units; distances are in world
  // units, not pixels.
  EXPECT_NEAR(r->pinch.deltaDistance, 1, 1e-4f);
  Input().TouchEnd(0, {600, 400});
  Frame();
  // Each frame reports both fingers before the one OnPinch they cause. Lifting one ends the pinch
  // at once, while the other stays a live touch and goes on idling.
  EXPECT_EQ(r->Take(), "OnTouchIdle+OnTouchMoved+OnPinch+OnTouchIdle+OnTouchMoved+OnPinch+OnTouchUp+OnPinchEnded+"
                       "OnTouchIdle");
}

TEST_F(TouchControlsTest, CancelTouchEndsTheFingerAndAMultiTouchOneOnlyWarns) {
  Recorder* r = Touched<>("Box");
  auto* touchable = r->GetComponent<Touchable>();
  Input().TouchBegin(0, Centre);
  Frame();
  touchable->CancelTouch();
  EXPECT_FALSE(touchable->IsTouchActive(0));
  // The cancel message is sent inside the call, without waiting for a frame. The finger is still
  // down on the device, and its later lift must send nothing more.
  EXPECT_EQ(r->Take(), "OnTouchDown+OnTouchCanceled");
  Input().TouchEnd(0, Centre);
  Frame();
  EXPECT_EQ(r->Take(), "");

  touchable->multipleTouches = true;
  Engine::LogCapture log;
  touchable->CancelTouch();
  // Without a finger id the call is ambiguous in multi-touch mode, so the logged text points to
  // the overload that takes one.
  EXPECT_TRUE(log.Contains("Je nutne pouzit metodu: void CancelTouch(int fingerId)."));
}

}  // namespace
