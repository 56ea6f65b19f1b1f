// The scene orbit control fed by real frames of mouse, wheel and touch input.
#include <gtest/gtest.h>

#include <cmath>

#include "app/menu/Menu.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/math/Rotation.h"
#include "platform/math/VectorMath.h"
#include "scene/FilterPanel.h"
#include "scene/RotationalCameraControl.h"
#include "stagetools/screens/ScreenUtils.h"
#include "support/EngineFixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::Limit;
using Game::RotationalCameraControl;

class OrbitCameraTest : public TestSupport::EngineTest {
 protected:
  void Start(float dpi) {
    Engine::PlatformConfig config;
    config.kind = Engine::RuntimePlatform::WindowsPlayer;
    config.dpi = dpi;
    MakeWorld(config);
    StageTools::Screens::ScreenUtils::SetForcedDpi(dpi);
    auto* camera = Engine::GameObject::Create("Camera");
    camera->transform().SetPosition({0, 0, -10});
    orbit = camera->AddComponent<RotationalCameraControl>();
    orbit->InitFromCurrentPosition({0, 0, 0}, 0, 0);
    orbit->SetRotationEnabled(true);
    orbit->SetZoomEnabled(true);
    camera->AddComponent<ZoomOutListener>();
    Frames(1);
  }
  Engine::InputDevice& Input() { return world->input(); }
  // A mouse drag from `from` by `by` pixels, held for a frame at the end.
  void MouseDrag(Vector2 from, Vector2 by, int button = 0) {
    Input().PointerDown(button, from);
    Frames(1);
    Input().PointerMove(from + by);
    Frames(1);
  }

  struct ZoomOutListener : Engine::Component {
    ZoomOutListener() {
      OnMessage(RotationalCameraControl::MaxZoomOutMessage, [this](const std::any&) { ++calls; });
    }
    int calls = 0;
  };

  RotationalCameraControl* orbit = nullptr;
};

TEST_F(OrbitCameraTest, TheSamePhysicalTravelTurnsTheSameOnEveryDensity) {
  for (float dpi : {160.0f, 320.0f}) {
    Start(dpi);
    MouseDrag({100, 100}, {dpi, 0});  // one inch to the right
    EXPECT_NEAR(orbit->HorizontalRotation(), 60, 1e-3f) << dpi;
    Input().PointerMove({100 + dpi, 100 + dpi / 2});  // half an inch up: the view tilts up
    Frames(1);
    EXPECT_NEAR(orbit->VerticalRotation(), -30, 1e-3f) << dpi;
  }
}

TEST_F(OrbitCameraTest, TouchDragIsAbsoluteFromThePressAndTheCameraSettlesOnTheGoal) {
  Start(160);
  Input().TouchBegin(4, {500, 300});
  Frames(1);
  for (int x = 520; x <= 580; x += 20) {  // 80 px in four steps: half an inch
    Input().TouchMove(4, {static_cast<float>(x), 300});
    Frames(1);
  }
  EXPECT_NEAR(orbit->HorizontalRotation(), 30, 1e-3f);
  // The camera follows by 10 x frame time per frame: not there yet, then settled.
  EXPECT_LT(Engine::EulerAngles(orbit->transform().Rotation()).y, 29.0f);
  Input().TouchEnd(4, {580, 300});
  Frames(120);
  EXPECT_NEAR(Engine::EulerAngles(orbit->transform().Rotation()).y, 30, 0.01f);
  EXPECT_NEAR(Engine::Distance(orbit->transform().Position(), Vector3(0, 0, 0)), 10, 1e-3f);
  // The camera stays on its orbit around the target, looking at it.
  EXPECT_NEAR(Engine::Dot(orbit->transform().Forward(), Engine::Normalize(-orbit->transform().Position())), 1, 1e-4f);
}

TEST_F(OrbitCameraTest, HorizontalLimitStopsTheDragAndOnlyTheWayBackWithinThePressMovesAgain) {
  Start(160);
  orbit->SetHorizontalAngleLimit(Limit(-30, 30));
  MouseDrag({100, 100}, {160, 0});  // 60 degrees asked
  EXPECT_FLOAT_EQ(orbit->HorizontalRotation(), 30);
  Input().PointerMove({100 + 80, 100});  // back to press + 30: still at the limit
  Frames(1);
  EXPECT_NEAR(orbit->HorizontalRotation(), 30, 1e-3f);
  Input().PointerMove({100 + 40, 100});
  Frames(1);
  EXPECT_NEAR(orbit->HorizontalRotation(), 15, 1e-3f);
}

TEST_F(OrbitCameraTest, WheelAndPinchZoomWithinTheLimitAndZoomingOutPastItTellsTheSceneControl) {
  Start(160);
  Input().Scroll(1);  // 0.1 of the axis: 1 / 1.1
  Frames(1);
  EXPECT_NEAR(orbit->TargetDistance(), 10 / 1.1f, 1e-4f);
  Input().Scroll(-1);
  Frames(1);
  EXPECT_NEAR(orbit->TargetDistance(), 10, 1e-4f);

  // Spreading two fingers by an inch in a frame halves the distance; pinching doubles it.
  Input().TouchBegin(1, {400, 300});
  Input().TouchBegin(2, {500, 300});
  Frames(1);
  Input().TouchMove(2, {660, 300});
  Frames(1);
  EXPECT_NEAR(orbit->TargetDistance(), 5, 1e-4f);
  Input().TouchMove(2, {500, 300});
  Frames(1);
  EXPECT_NEAR(orbit->TargetDistance(), 10, 1e-4f);
  EXPECT_FLOAT_EQ(orbit->HorizontalRotation(), 0);  // two fingers never turn
  Input().TouchEnd(1, {400, 300});
  Input().TouchEnd(2, {500, 300});
  Frames(1);

  orbit->SetDistanceLimit(Limit(8, 12));
  const auto* listener = orbit->GetComponent<ZoomOutListener>();
  for (int i = 0; i < 5; ++i) {
    Input().Scroll(10);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(orbit->TargetDistance(), 8);
  EXPECT_EQ(listener->calls, 0);
  for (int i = 0; i < 3; ++i) {
    Input().Scroll(-10);
    Frames(1);
  }
  EXPECT_FLOAT_EQ(orbit->TargetDistance(), 12);
  EXPECT_EQ(listener->calls, 3);
}

TEST_F(OrbitCameraTest, OpenMenuOrFilterPanelPausesTheInput) {
  Start(160);
  for (bool* flag : {&Game::Menu::MenuOpened(), &Game::FilterPanel::FilterPanelOpened()}) {
    *flag = true;
    MouseDrag({100, 100}, {160, 0});
    Input().Scroll(5);
    Frames(1);
    EXPECT_FLOAT_EQ(orbit->HorizontalRotation(), 0);
    EXPECT_FLOAT_EQ(orbit->TargetDistance(), 10);
    Input().PointerUp(0, {260, 100});
    Frames(1);
    *flag = false;
  }
  MouseDrag({100, 100}, {160, 0});
  EXPECT_NEAR(orbit->HorizontalRotation(), 60, 1e-3f);
}

TEST_F(OrbitCameraTest, TargetSlidesWithTheTiltWithinTheVerticalLimit) {
  Start(160);
  orbit->SetVerticalAngleLimit(Limit(0, 60));
  orbit->Init({0, 0, 0}, {0, 0, -10}, 4, 2);  // pitch 0: at the bottom of the slide
  EXPECT_NEAR(orbit->ComputeCurrentTarget().y, -2, 1e-4f);
  Frames(1);
  Input().PointerDown(0, {100, 300});
  Frames(1);
  Input().PointerMove({100, 140});  // one inch down: pitch 60
  Frames(1);
  EXPECT_NEAR(orbit->VerticalRotation(), 60, 1e-3f);
  EXPECT_NEAR(orbit->ComputeCurrentTarget().y, 4, 1e-4f);
  Frames(60);  // the locked slide follows at once, later it is smoothed; it settles either way
  EXPECT_NEAR(orbit->SlidingTarget().y, 4, 1e-3f);
}

TEST_F(OrbitCameraTest, APressThatBeginsOverTheInterfaceTurnsNothingUntilReleased) {
  Start(160);
  // A 200-pixel button at the bottom left of the screen.
  dir.Write("content/scenes/Ui.json", R"({"objects": [{"name": "UI", "transform": {"type": "RectTransform"},
    "components": [{"type": "Canvas"}], "children": [
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "Button", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
         "pivot": [0, 0], "sizeDelta": [200, 200]}, "components": [{"type": "Image"}]}]}]})");
  ASSERT_TRUE(world->LoadScene("Ui", Engine::LoadSceneMode::Additive));
  Frames(1);
  for (int pass = 0; pass < 2; ++pass) {  // by touch, then by the mouse
    if (pass == 0) Input().TouchBegin(0, {100, 100});
    else Input().PointerDown(0, {100, 100});
    Frames(1);
    if (pass == 0) Input().TouchMove(0, {420, 100});
    else Input().PointerMove({420, 100});
    Frames(1);
    EXPECT_FLOAT_EQ(orbit->HorizontalRotation(), 0) << pass;
    if (pass == 0) Input().TouchEnd(0, {420, 100});
    else Input().PointerUp(0, {420, 100});
    Frames(1);
  }
  MouseDrag({300, 100}, {160, 0});  // beside the button
  EXPECT_NEAR(orbit->HorizontalRotation(), 60, 1e-3f);
}

TEST(OrbitAngles, AlignToLimitTakesTheTurnIntoTheLimitOrItsMiddle) {
  struct Case {
    float angle, min, max, expected;
    bool changed;
  };
  for (const Case& c : {Case{20, -30, 30, 20, false}, Case{370, 0, 40, 10, false}, Case{-350, 0, 40, 10, false},
                        Case{340, -30, 30, 20, false}, Case{180, -30, 30, 0, true}}) {
    bool changed = false;
    EXPECT_FLOAT_EQ(RotationalCameraControl::AlignAngleToAngleLimit(c.angle, Limit(c.min, c.max), changed), c.expected)
        << c.angle;
    EXPECT_EQ(changed, c.changed) << c.angle;
  }
  bool changed = false;
  EXPECT_FLOAT_EQ(RotationalCameraControl::AlignAngleToAngleLimit(500, std::nullopt, changed), 500);
}

}  // namespace
