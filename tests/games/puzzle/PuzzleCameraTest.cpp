// The puzzle's cameras on a small scene of their own: the orbit control round a camera target,
// its flight to another target, the mimic that follows it, the hand-over to the move control,
// and the scripted moves of the main camera controller.
#include <gtest/gtest.h>

#include <cmath>

#include "games/puzzle/camera/CameraTarget.h"
#include "games/puzzle/camera/MainCameraController.h"
#include "games/puzzle/camera/MoveCameraControl.h"
#include "games/puzzle/camera/RotationalCameraControl.h"
#include "games/puzzle/camera/RotationalCameraMimic.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/math/VectorMath.h"
#include "support/EngineFixture.h"

namespace PuzzleCameraTests {

using namespace Game::Puzzle;

// Target "Stred" at (0, 2, 0) with the camera's marker 20 units in front of it, a second target
// "Detail" at (5, 0, 0) with a marker 4 units above and behind, and a sliding target.
constexpr const char* SceneJson = R"({"objects": [
  {"name": "Stred", "transform": {"position": [0, 2, 0]},
   "components": [{"type": "CameraTarget", "cameraPosition": "Stred/Kamera", "minDistance": 5, "maxDistance": 40}],
   "children": [{"name": "Kamera", "transform": {"position": [0, 0, -20]}}]},
  {"name": "Detail", "transform": {"position": [5, 0, 0]},
   "components": [{"type": "CameraTarget", "cameraPosition": "Detail/Kamera"}],
   "children": [{"name": "Kamera", "transform": {"position": [0, 3, -4]}}]},
  {"name": "Svah", "components": [{"type": "CameraTarget", "cameraPosition": "Svah/Kamera", "verticalSlide": true,
                                   "verticalSlideUp": 4, "verticalSlideDown": 9}],
   "children": [{"name": "Kamera", "transform": {"position": [0, 0, -10]}}]},
  {"name": "Mapa", "components": [{"type": "CameraTarget", "cameraPosition": "Mapa/Kamera", "useMoveCamera": true}],
   "children": [{"name": "Kamera", "transform": {"position": [0, 30, -30]}}]},
  {"name": "Main Camera", "tag": "MainCamera",
   "components": [{"type": "Camera"}, {"type": "PuzzleRotationalCameraControl", "initialCameraTarget": "Stred"},
                  {"type": "MainCameraController"}]},
  {"name": "Projektor", "components": [{"type": "Camera"},
   {"type": "PuzzleRotationalCameraControl", "initialCameraTarget": "Detail", "userInputEnabled": false},
   {"type": "RotationalCameraMimic", "originalCameraControl": "Main Camera", "mimicDistance": false}]}
]})";

class PuzzleCameraTest : public TestSupport::EngineTest {
 protected:
  void Load(float dpi = 160) {
    Engine::PlatformConfig config;
    config.kind = Engine::RuntimePlatform::WindowsPlayer;
    config.dpi = dpi;
    MakeWorld(config);
    dir.Write("content/scenes/Kamera.json", SceneJson);
    ASSERT_TRUE(world->LoadScene("Kamera"));
    Frames(1);
  }
  static RotationalCameraControl* Main() { return RotationalCameraControl::Instance(); }
  static CameraTarget* Target(const char* name) {
    return Engine::World::Current().Find(name)->GetComponent<CameraTarget>();
  }
};

TEST_F(PuzzleCameraTest, TheOrbitStartsAtTheMarkerAndTurnsThirtyDegreesPerInchOfDrag) {
  Load(160);
  // The marker looks level; the pitch is held at the target's minimum of 5.
  EXPECT_NEAR(Main()->distance, 20, 1e-4f);
  EXPECT_NEAR(Main()->verticalRotation, 5, 1e-4f);
  EXPECT_NEAR(Engine::Distance(Main()->transform().Position(), Engine::Vector3(0, 2, 0)), 20, 1e-3f);
  const float yaw = Main()->horizontalRotation;
  world->input().PointerDown(0, {400, 300});
  Frames(1);
  world->input().PointerMove({560, 300});
  Frames(1);
  EXPECT_NEAR(Main()->horizontalRotation, yaw + 30, 1e-3f);
  // Upwards by half an inch: the pitch falls by 15 degrees and stops at the target's minimum of 5.
  world->input().PointerMove({560, 380});
  Frames(1);
  EXPECT_NEAR(Main()->verticalRotation, 5, 1e-3f);
  world->input().PointerUp(0, {560, 380});
  Frames(120);
  EXPECT_NEAR(Engine::Distance(Main()->transform().Position(), Engine::Vector3(0, 2, 0)), 20, 1e-3f);
  // Switched off, the drag moves nothing.
  Main()->SetUserInputEnabled(false);
  const float before = Main()->horizontalRotation;
  world->input().PointerDown(0, {400, 300});
  Frames(1);
  world->input().PointerMove({600, 300});
  Frames(1);
  EXPECT_EQ(Main()->horizontalRotation, before);
}

TEST_F(PuzzleCameraTest, APinchZoomsWithinTheTargetsLimits) {
  Load(160);
  // Spreading two fingers by one inch in a frame halves the distance.
  world->input().TouchBegin(0, {400, 400});
  world->input().TouchBegin(1, {500, 400});
  Frames(1);
  world->input().TouchMove(1, {660, 400});
  Frames(1);
  EXPECT_NEAR(Main()->targetDistance, 10, 1e-3f);
  // Spreading further stops at the minimum of 5; pinching a lot stops at 40.
  world->input().TouchMove(1, {1300, 400});
  Frames(1);
  EXPECT_NEAR(Main()->targetDistance, 5, 1e-4f);
  world->input().TouchMove(1, {1650, 400});
  Frames(1);
  world->input().TouchMove(1, {480, 400});
  Frames(1);
  EXPECT_NEAR(Main()->targetDistance, 40, 1e-4f);
}

TEST_F(PuzzleCameraTest, AFlightToAnotherTargetTakesOneSecondAndTheOrbitGoesOnFromThere) {
  Load();
  Main()->SetCameraTarget(Target("Detail"), true);
  EXPECT_TRUE(Main()->InTransition());
  Frames(30);
  EXPECT_TRUE(Main()->InTransition());
  const Engine::Vector3 marker(5, 3, -4);
  EXPECT_GT(Engine::Distance(Main()->transform().Position(), marker), 0.1f);
  Frames(31);
  EXPECT_FALSE(Main()->InTransition());
  EXPECT_NEAR(Engine::Distance(Main()->transform().Position(), marker), 0, 1e-3f);
  EXPECT_NEAR(Main()->distance, 5, 1e-3f);
  // Back to the first target without animation: at once.
  Main()->SetCameraTarget(Main()->InitialCameraTarget(), false);
  EXPECT_NEAR(Engine::Distance(Main()->transform().Position(), Engine::Vector3(0, 2, -20)), 0, 1e-4f);
}

TEST_F(PuzzleCameraTest, ASlidingTargetRaisesTheOrbitPointWithThePitch) {
  const Engine::Vector3 base(1, 2, 3);
  EXPECT_NEAR(RotationalCameraControl::TargetPositionRecalculation(base, 4, 9, 5).y, 2, 1e-5f);
  EXPECT_NEAR(RotationalCameraControl::TargetPositionRecalculation(base, 4, 9, 70).y, 2 + 13, 1e-4f);
  Load();
  Main()->SetCameraTarget(Target("Svah"), true);  // sliding targets never fly
  EXPECT_FALSE(Main()->InTransition());
  Main()->verticalRotation = 70;
  Frames(120);
  ASSERT_TRUE(Main()->target.has_value());
  EXPECT_NEAR(Main()->target->y, 13, 1e-2f);
}

TEST_F(PuzzleCameraTest, AMimicFollowsTheAnglesButKeepsItsOwnDistance) {
  Load();
  auto* projector = Engine::World::Current().Find("Projektor")->GetComponent<RotationalCameraControl>();
  Main()->horizontalRotation = 123;
  Main()->verticalRotation = 40;
  Frames(2);
  EXPECT_EQ(projector->horizontalRotation, 123);
  EXPECT_EQ(projector->verticalRotation, 40);
  EXPECT_NEAR(projector->targetDistance, 5, 1e-3f);
  Frames(120);
  const Engine::Vector3 towards = Engine::Normalize(Engine::Vector3(5, 0, 0) - projector->transform().Position());
  EXPECT_NEAR(Engine::Dot(towards, Main()->transform().Forward()), 1, 1e-3f);
}

TEST_F(PuzzleCameraTest, ATargetWithTheMoveCameraHandsTheCameraToTheMoveControl) {
  Load();
  Main()->SetCameraTarget(Target("Mapa"), false);
  EXPECT_FALSE(Main()->Active());
  auto* move = Main()->GetComponent<MoveCameraControl>();
  ASSERT_NE(move, nullptr);
  EXPECT_TRUE(move->Active());
  ASSERT_TRUE(move->target);
  EXPECT_NEAR(move->target->Position().y, 0, 1e-4f);
  EXPECT_NEAR(move->targetDistance, std::sqrt(1800.0f), 1e-2f);
  Main()->SetCameraTarget(Target("Stred"), false);
  EXPECT_TRUE(Main()->Active());
  EXPECT_FALSE(move->Active());
}

TEST_F(PuzzleCameraTest, ScriptedMovesSwitchManipulationOffAndEachRestoresTheStateItFound) {
  Load();
  MainCameraController* controller = MainCameraController::Instance();
  const float yaw = Main()->horizontalRotation;
  int zoomed = 0, orbited = 0;
  controller->Zoom(10, 2, [&] { ++zoomed; });
  controller->Orbit(2, -360, [&] { ++orbited; });
  EXPECT_FALSE(controller->ModelManipulationEnabled());
  EXPECT_FALSE(Main()->UserInputEnabled());
  Frames(60);
  EXPECT_NEAR(Main()->horizontalRotation, yaw - 180, 1e-2f);
  Frames(70);
  EXPECT_EQ(zoomed, 1);
  EXPECT_EQ(orbited, 1);
  EXPECT_NEAR(Main()->distance, 10, 1e-4f);
  EXPECT_NEAR(Main()->horizontalRotation, yaw - 360, 1e-3f);
  // The zoom found manipulation on, the orbit found it off: it stays off.
  EXPECT_FALSE(controller->ModelManipulationEnabled());
  controller->SetModelManipulationEnabled(true);
  controller->Orbit(1, 90, nullptr);
  Frames(70);
  EXPECT_TRUE(controller->ModelManipulationEnabled());
  EXPECT_TRUE(Main()->UserInputEnabled());
}

}  // namespace PuzzleCameraTests
