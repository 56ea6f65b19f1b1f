#pragma once
// Draws a world's frame into the current OpenGL context.
#include <string>

namespace Engine {

class World;

class GlRenderer {
 public:
  void Render(World& world, int width, int height);
  // Reads the back buffer and writes it as PNG; false with the reason logged.
  bool WriteScreenshot(const std::string& path, int width, int height);
};

}  // namespace Engine
