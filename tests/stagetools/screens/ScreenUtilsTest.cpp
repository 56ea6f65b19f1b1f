/*
 * Checks how screen density is chosen and how it turns pixels into inches and back. Each test sets
 * up a simulated device through Device and then calls the static ScreenUtils functions, which read
 * that device.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "stagetools/screens/ScreenUtils.h"
#include "support/EngineFixture.h"

using StageTools::Screens::ScreenUtils;

namespace {

class ScreenUtilsTest : public TestSupport::EngineTest {
 protected:
  // Builds a new world on each call, which also clears a forced density left by the previous
  // device.
  void Device(Engine::RuntimePlatform kind, int w, int h, float dpi, int androidBucket = 0) {
    Engine::PlatformConfig c;
    c.kind = kind;
    c.screenWidth = w;
    c.screenHeight = h;
    c.dpi = dpi;
    c.androidMetrics.densityDpi = androidBucket;
    MakeWorld(c);
  }
};

TEST_F(ScreenUtilsTest, DensityComesFromThePlatformUnlessForced) {
  Device(Engine::RuntimePlatform::Android, 1080, 1920, 401, 480);
  EXPECT_FLOAT_EQ(ScreenUtils::Dpi(), 480);  // the density bucket
  ScreenUtils::SetForcedDpi(160);
  EXPECT_FLOAT_EQ(ScreenUtils::Dpi(), 160);
  Device(Engine::RuntimePlatform::WebGLPlayer, 1280, 800, 144);
  EXPECT_FLOAT_EQ(ScreenUtils::ForcedDpi(), 0);  // a new run starts without the forced value
  // The browser platform uses 96 whatever density the device reports, here 144.
  EXPECT_FLOAT_EQ(ScreenUtils::Dpi(), 96);
  ScreenUtils::SetForcedDpi(160);
  EXPECT_FLOAT_EQ(ScreenUtils::Dpi(), 160);
  Device(Engine::RuntimePlatform::WindowsPlayer, 1280, 800, 120);
  EXPECT_FLOAT_EQ(ScreenUtils::Dpi(), 120);
}

TEST_F(ScreenUtilsTest, SizesAndConversions) {
  Device(Engine::RuntimePlatform::WindowsPlayer, 1920, 1080, 96);
  EXPECT_EQ(ScreenUtils::DiagonalPixels(), 2202);  // sqrt(4852800) = 2202.9
  EXPECT_FLOAT_EQ(ScreenUtils::WidthInches(), 20);
  // The diagonal in inches starts from the truncated pixel count, 2202, and not from 2202.9.
  EXPECT_FLOAT_EQ(ScreenUtils::DiagonalInches(), 2202 / 96.0f);
  // 0.1 * 96 = 9.6, cut down to 9.
  EXPECT_EQ(ScreenUtils::InchesToPixels(0.1f), 9);  // truncated
  EXPECT_FLOAT_EQ(ScreenUtils::PixelsToInches(48), 0.5f);
}

TEST_F(ScreenUtilsTest, UnknownDensityGivesAnInfiniteDiagonalAndNoPixels) {
  Device(Engine::RuntimePlatform::WindowsPlayer, 1280, 800, 0);
  // The diagonal is divided by a density of 0, which gives infinity in floating point, while
  // inches times 0 give 0 pixels.
  EXPECT_TRUE(std::isinf(ScreenUtils::DiagonalInches()));
  EXPECT_EQ(ScreenUtils::InchesToPixels(0.1f), 0);
}

}  // namespace
