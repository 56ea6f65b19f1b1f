#pragma once
// A world with an offscreen desktop window (SDL's offscreen driver, Mesa EGL) and the OpenGL
// renderer: draw a frame, then read its pixels.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/backends/gl/GlRenderer.h"
#include "platform/backends/sdl/SdlWindow.h"
#include "support/EngineFixture.h"

namespace TestSupport {

class DesktopTest : public EngineTest {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  void SetUp() override { Open(false); }
  void TearDown() override {
    world.reset();
    renderer.reset();
    window.reset();
  }

  // A fresh window (OpenGL 3.3 core, or ES 3.0), renderer and world of the window's size. Skips
  // the test when the machine cannot open one; a test body calling it checks IsSkipped().
  void Open(bool openGlEs) {
    world.reset();
    renderer.reset();
    window.reset();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = std::make_unique<Engine::SdlWindow>();
    Engine::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.openGlEs = openGlEs;
    std::string error;
    // A machine without Mesa's EGL (or another GL driver) has no offscreen window at all.
    if (!window->Open(options, error))
      GTEST_SKIP() << "no " << (openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3") << " window through SDL's offscreen driver: "
                   << error;
    renderer = std::make_unique<Engine::GlRenderer>();
    ASSERT_TRUE(renderer->Initialise(error)) << error;
    Engine::PlatformConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    MakeWorld(config);
  }

  // Loads a scene of the given objects (JSON, comma-separated).
  void Scene(const std::string& objects) {
    dir.Write("content/scenes/S.json", R"({"objects": [)" + objects + "]}");
    ASSERT_TRUE(world->LoadScene("S"));
  }

  // Steps one frame, renders it and reads the screen back.
  void Draw() {
    Frames(1);
    renderer->Render(*world, kWidth, kHeight);
    pixels = renderer->ReadScreen(kWidth, kHeight);
  }

  // A pixel of the last drawing, (0, 0) at the bottom left.
  Engine::Color32 Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
  }

  // Pixels of a row or a column that have exactly the colour.
  int CountRow(int y, Engine::Color32 color) const {
    int n = 0;
    for (int x = 0; x < kWidth; ++x) n += Pixel(x, y) == color;
    return n;
  }
  int CountColumn(int x, Engine::Color32 color) const {
    int n = 0;
    for (int y = 0; y < kHeight; ++y) n += Pixel(x, y) == color;
    return n;
  }

  std::unique_ptr<Engine::SdlWindow> window;
  std::unique_ptr<Engine::GlRenderer> renderer;
  std::vector<Engine::Color32> pixels;
};

// PNG bytes of 8-bit RGBA pixels given top row first.
inline std::string Png(int width, int height, const std::vector<unsigned char>& rgba) {
  std::string png;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<char*>(data), static_cast<std::size_t>(size));
      },
      &png, width, height, 4, rgba.data(), width * 4);
  return png;
}

// Channels within tolerance of the expected ones (alpha ignored).
inline ::testing::AssertionResult ColorNear(const Engine::Color32& actual, const Engine::Color32& expected,
                                            int tolerance = 2) {
  const auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", "
                                         << int(actual.b) << ") expected (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ")";
  return ::testing::AssertionSuccess();
}

}  // namespace TestSupport
