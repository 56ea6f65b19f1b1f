// Inches of screen travel per platform, the zoom factor and the follow step of the cameras.
#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "scene/CameraMath.h"
#include "scene/Limit.h"
#include "stagetools/screens/ScreenUtils.h"
#include "support/EngineFixture.h"
#include "support/MathExpect.h"

namespace {

using Engine::RuntimePlatform;
namespace CameraMath = Game::CameraMath;

// Needed by the density test alone, which builds a world per platform. The other tests are plain
// arithmetic and use TEST without a world.
class CameraMathTest : public TestSupport::EngineTest {};

TEST_F(CameraMathTest, PixelsBecomeInchesAtThePlatformsInputDensity) {
  struct Case {
    RuntimePlatform kind;
    float reportedDpi;
    float forcedDpi;
    float density;
  };
  const Case cases[] = {
      {RuntimePlatform::WebGLPlayer, 160, 0, 96},     // the browser build: always 96
      {RuntimePlatform::WebGLPlayer, 160, 200, 96},   // a forced density does not count
      {RuntimePlatform::WindowsEditor, 160, 200, 160},  // development host: its raw density
      {RuntimePlatform::OSXEditor, 110, 0, 110},
      {RuntimePlatform::Android, 320, 0, 320},        // ScreenUtils.Dpi: the density bucket
      {RuntimePlatform::WindowsPlayer, 96, 200, 200},  // ScreenUtils.Dpi: the forced density
      {RuntimePlatform::WindowsPlayer, 0, 0, 96},     // unknown density: no infinite travel
  };
  for (const Case& c : cases) {
    Engine::PlatformConfig config;
    config.kind = c.kind;
    config.dpi = c.reportedDpi;
    // Android takes its density from the metrics and the others from config.dpi, so the reported
    // value is put in both places.
    config.androidMetrics.densityDpi = static_cast<int>(c.reportedDpi);
    MakeWorld(config);
    // Set on every pass, 0 included, so that a forced density from the previous case does not
    // carry over.
    StageTools::Screens::ScreenUtils::SetForcedDpi(c.forcedDpi);
    EXPECT_FLOAT_EQ(CameraMath::InputDensity(), c.density) << static_cast<int>(c.kind) << " " << c.forcedDpi;
    // One and a half times the density in pixels must be 1.5 inches on each platform.
    EXPECT_FLOAT_EQ(CameraMath::PixelsToInches(c.density * 1.5f), 1.5f);
  }
}

TEST(CameraZoom, SpreadingByAnInchHalvesTheDistancePinchingDoublesIt) {
  EXPECT_FLOAT_EQ(CameraMath::ZoomFactor(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(CameraMath::ZoomFactor(-1, 1), 2);
  EXPECT_FLOAT_EQ(CameraMath::ZoomFactor(0, 1), 1);
  // Travel and the second argument count as a product: 0.5 * 2 zooms like 1 * 1.
  EXPECT_FLOAT_EQ(CameraMath::ZoomFactor(0.5f, 2), 0.5f);
  // Pinching grows in a straight line, 1 + 0.1 * 3 = 1.3, and not as a power of two, which would
  // give about 1.23.
  EXPECT_FLOAT_EQ(CameraMath::ZoomFactor(-0.1f, 3), 1.3f);
}

TEST(CameraFollow, MovesTenTimesTheFrameTimeOfTheWayAtMostAllOfIt) {
  EXPECT_FLOAT_EQ(CameraMath::FollowFraction(1.0f / 60), 1.0f / 6);
  EXPECT_FLOAT_EQ(CameraMath::FollowFraction(0.1f), 1);
  // Ten times 0.5 s would be 5, so the cap at 1 keeps a slow frame from overshooting the target.
  EXPECT_FLOAT_EQ(CameraMath::FollowFraction(0.5f), 1);
  // The fraction is 10 * 0.05 = 0.5, which is halfway from 10 to 20.
  EXPECT_FLOAT_EQ(CameraMath::Follow(10, 20, 0.05f), 15);
  EXPECT_TRUE(Engine::Testing::VectorNear(CameraMath::Follow(Engine::Vector3(0, 0, 0), {4, -2, 8}, 0.025f),
                                          Engine::Vector3(1, -0.5f, 2), 1e-5f));
  // Rotations turn uniformly: half of a quarter turn is an eighth.
  const Engine::Quaternion half = CameraMath::Follow(Engine::Euler(0, 0, 0), Engine::Euler(0, 90, 0), 0.05f);
  EXPECT_NEAR(Engine::EulerAngles(half).y, 45, 1e-3f);
  // Here the fraction is capped from 2 to 1, so the result is the target itself and nothing of the
  // 30 degree tilt remains.
  const Engine::Quaternion all = CameraMath::Follow(Engine::Euler(30, 0, 0), Engine::Euler(0, 90, 0), 0.2f);
  EXPECT_TRUE(Engine::Testing::VectorNear(Engine::EulerAngles(all), Engine::Vector3(0, 90, 0), 1e-3f));
}

TEST(CameraLimit, ClampsIntoTheClosedRange) {
  const Game::Limit limit(-10, 25);
  EXPECT_FLOAT_EQ(limit.Min(), -10);
  EXPECT_FLOAT_EQ(limit.Max(), 25);
  // Just outside, exactly on and inside the bounds: both ends belong to the range and come back
  // unchanged.
  EXPECT_FLOAT_EQ(limit.Clamp(-11), -10);
  EXPECT_FLOAT_EQ(limit.Clamp(-10), -10);
  EXPECT_FLOAT_EQ(limit.Clamp(3), 3);
  EXPECT_FLOAT_EQ(limit.Clamp(25), 25);
  EXPECT_FLOAT_EQ(limit.Clamp(26), 25);
}

}  // namespace
