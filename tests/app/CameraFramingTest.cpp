/*
 * Checks that CameraFraming sets position, rotation and field of view from the screen's width
 * divided by its height. MakeCamera builds a world of the given size with two views, for aspects
 * 0.5 and 2, and the test runs one frame before reading the camera.
 */
#include "app/controls/CameraFraming.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

using Game::CameraFraming;
using Game::FramedView;

class CameraFramingTest : public TestSupport::EngineTest {
 protected:
  CameraFraming* MakeCamera(int width, int height) {
    Engine::PlatformConfig config;
    config.screenWidth = width;
    config.screenHeight = height;
    MakeWorld(config);
    Engine::GameObject* object = Engine::GameObject::Create("Camera");
    object->AddComponent<Engine::Camera>();
    auto* framing = object->AddComponent<CameraFraming>();
    FramedView narrow;
    narrow.aspect = 0.5f;
    narrow.position = {0, 100, -400};
    narrow.rotation = {20, 350, 0};
    narrow.fieldOfView = 60;
    FramedView wide;
    wide.aspect = 2.0f;
    wide.position = {0, 40, -100};
    wide.rotation = {10, 10, 0};
    wide.fieldOfView = 30;
    // Ordered from the narrowest aspect to the widest.
    framing->views = {narrow, wide};
    return framing;
  }
};

// 1250 / 1000 = 1.25 lies halfway between 0.5 and 2, so y is (100 + 40) / 2 = 70, and yaw goes
// from 350 to 10 through 0, not through 180.
TEST_F(CameraFramingTest, TheScreensShapePicksAndBlendsTheViews) {
  const struct {
    int width, height;
    float y, yaw, fieldOfView;
  } cases[] = {
      {900, 1920, 100, 350, 60},   // narrower than the first view: the first
      {1250, 1000, 70, 0, 45},     // halfway: positions, angles (the short way round) and fields of view
      {3000, 1000, 40, 10, 30},    // wider than the last: the last
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    CameraFraming* framing = MakeCamera(c.width, c.height);
    Frames(1);
    const auto& t = framing->transform();
    EXPECT_NEAR(t.Position().y, c.y, 0.01f);
    const float yaw = Engine::EulerAngles(t.Rotation()).y;
    // Wraps the difference into -180 to 180, so a yaw of 359.995 counts as 0.005 away from 0.
    EXPECT_NEAR(std::fmod(yaw - c.yaw + 540.0f, 360.0f) - 180.0f, 0.0f, 0.01f);
    EXPECT_NEAR(framing->GetComponent<Engine::Camera>()->FieldOfView(), c.fieldOfView, 0.01f);
  }
}

}  // namespace
