// The move camera fed by real frames of mouse, wheel and touch input.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/physics/BoxCollider.h"
#include "scene/MoveCameraControl.h"
#include "stagetools/screens/ScreenUtils.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::MoveCameraControl;

// Drives a camera that hangs over a ground target and turns pointer travel into ground drag, tilt,
// turn and zoom. Start puts the camera, the target and, on request, a limiting box into a new
// world; each test then queues input and runs frames so that the control consumes it. Travel
// counts in inches: at the forced 160 dpi, 160 pixels make one inch. Every test calls Start first,
// since target and control are null until then.
class MoveCameraTest : public TestSupport::EngineTest {
 protected:
  // The camera 100 units above the origin looking straight down, on a 160-dpi screen.
  void Start(bool boxLimits = false) {
    Engine::PlatformConfig config;
    config.kind = Engine::RuntimePlatform::WindowsPlayer;
    config.dpi = 160;
    MakeWorld(config);
    StageTools::Screens::ScreenUtils::SetForcedDpi(160);
    if (boxLimits) {
      auto* limits = Engine::GameObject::Create("Limits");
      // The box is centred on the origin, so its 10 by 30 footprint lets the target reach 5 on x
      // and 15 on z.
      limits->AddComponent<Engine::BoxCollider>()->SetSize({10, 1, 30});
      limits->AddComponent<Game::MoveCameraControlLimits>();
    }
    target = &Engine::GameObject::Create("Target")->transform();
    auto* camera = Engine::GameObject::Create("Camera");
    camera->transform().SetPosition({0, 100, 0});
    camera->transform().SetRotation(Engine::Euler(90, 0, 0));
    control = camera->AddComponent<MoveCameraControl>();
    control->target = target;
    // Activation derives distance, angles and ground point from the camera's present pose, so the
    // pose and the target have to be set before this call.
    control->ActiveFromCurrentPosition();
    Frames(1);
  }
  Engine::InputDevice& Input() { return world->input(); }

  Engine::Transform* target = nullptr;
  MoveCameraControl* control = nullptr;
};

TEST_F(MoveCameraTest, ActivationFindsTheGroundPointAndTheAngles) {
  Start();
  EXPECT_NEAR(control->currentDistance, 100, 1e-3f);
  EXPECT_NEAR(control->groundAngle, 90, 1e-3f);
  EXPECT_NEAR(target->Position().y, 0, 1e-4f);
}

TEST_F(MoveCameraTest, AnInchOfDragAtDistance100MovesTheGround20UnitsWithTheFinger) {
  Start();
  Input().TouchBegin(0, {400, 300});
  Frames(1);
  Input().TouchMove(0, {560, 300});  // an inch to the right
  Frames(120);
  // The ground follows the finger, so the target under the camera moves the opposite way: a drag
  // to the right gives a negative x. The 120 frames let the movement settle before the check.
  EXPECT_NEAR(target->Position().x, -20, 0.01f);
  Input().TouchMove(0, {560, 140});  // and an inch down
  Frames(120);
  EXPECT_NEAR(target->Position().z, 20, 0.01f);
  EXPECT_NEAR(control->transform().Position().x, -20, 0.05f);  // the camera keeps above it
}

TEST_F(MoveCameraTest, BoxLimitsKeepTheTargetInsideTheFootprint) {
  Start(true);
  Input().PointerDown(0, {400, 300});
  Frames(1);
  // From the press this is 2400 pixels left and 2300 down, about 15 and 14 inches. At 20 units an
  // inch that asks for roughly 300 units on each axis, far beyond the box.
  Input().PointerMove({-2000, -2000});
  Frames(200);
  EXPECT_NEAR(target->Position().x, 5, 1e-3f);
  EXPECT_NEAR(target->Position().z, 15, 1e-3f);
  EXPECT_EQ(control->distanceLimit->Max(), 100);
}

TEST_F(MoveCameraTest, SecondaryButtonTiltsWithin5To90AndTurns) {
  Start();
  Input().PointerDown(1, {400, 300});
  Frames(1);
  // An inch is worth 60 degrees: 80 pixels right turn by 30, while 160 pixels down would add 60 to
  // the starting tilt of 90 and are cut back to 90.
  Input().PointerMove({480, 140});  // half an inch right, an inch down: tilt would go to 150
  Frames(1);
  EXPECT_FLOAT_EQ(control->groundAngle, 90);
  EXPECT_NEAR(control->rotation, 30, 1e-3f);
  Input().PointerMove({480, 800});  // far up: the tilt stops at 5
  Frames(1);
  EXPECT_FLOAT_EQ(control->groundAngle, 5);
  EXPECT_NEAR(target->Position().x, 0, 1e-4f);  // no ground drag with the secondary button
}

TEST_F(MoveCameraTest, TwoFingersTwistAndPinchWithoutTiltingOrDragging) {
  Start();
  Input().TouchBegin(1, {400, 300});
  Input().TouchBegin(2, {400, 400});  // straight up: 0 degrees
  Frames(1);
  // The fingers stay 100 pixels apart while the line between them turns, so this step is a pure
  // twist. Their midpoint moves as well, which is why the target is checked for staying put.
  Input().TouchMove(2, {500, 300});  // a quarter turn clockwise
  Frames(1);
  EXPECT_NEAR(control->rotation, -90, 1e-3f);
  EXPECT_FLOAT_EQ(control->groundAngle, 90);
  EXPECT_NEAR(target->Position().x, 0, 1e-4f);
  // The gap grows from 100 to 260 pixels, and one inch of spreading halves the distance from 100
  // to 50.
  Input().TouchMove(2, {660, 300});  // apart by 160 pixels more: an inch
  Frames(1);
  EXPECT_NEAR(control->targetDistance, 50, 1e-3f);
}

TEST_F(MoveCameraTest, APressThatBeginsOverTheInterfaceMovesNoGround) {
  Start();
  dir.Write("content/scenes/Ui.json", R"({"objects": [{"name": "UI", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas"}], "children": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Button", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "pivot": [0, 0], "sizeDelta": [200, 200]}, "components": [{"type": "Image"}]}]}]})");
  ASSERT_TRUE(world->LoadScene("Ui", Engine::LoadSceneMode::Additive));
  Input().TouchBegin(0, {100, 100});
  Frames(1);
  // The finger leaves the 200-pixel button, yet the press still belongs to the interface because
  // only its starting point counts. The same inch begun beside the button would drag the ground by
  // 20 units.
  Input().TouchMove(0, {260, 100});
  Frames(60);
  EXPECT_FLOAT_EQ(target->Position().x, 0);
}

TEST_F(MoveCameraTest, AWheelStepZoomsByATenth) {
  Start();
  Input().Scroll(1);
  Frames(1);
  // One step in divides the distance by 1.1, giving about 90.9, and one step out multiplies by
  // 1.1, so the pair returns exactly to 100.
  EXPECT_NEAR(control->targetDistance, 100 / 1.1f, 1e-3f);
  Input().Scroll(-1);
  Frames(1);
  EXPECT_NEAR(control->targetDistance, 100, 1e-3f);
}

}  // namespace
