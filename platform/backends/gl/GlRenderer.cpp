#include "platform/backends/gl/GlRenderer.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <vector>

#include "platform/backends/gl/GlFunctions.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Engine {

void GlRenderer::Render(World& world, int width, int height) {
  Gl::Viewport(0, 0, width, height);
  Gl::ClearColor(0.19f, 0.30f, 0.47f, 1.0f);
  Gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool GlRenderer::WriteScreenshot(const std::string& path, int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  Gl::Finish();
  Gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  Gl::ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL rows start at the bottom; PNG rows at the top.
  const int stride = width * 4;
  std::error_code ec;
  const std::filesystem::path file(path);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  const bool ok = stbi_write_png(path.c_str(), width, height, 4, pixels.data() + (height - 1) * stride, -stride) != 0;
  if (!ok) Log::Error("Screenshot couldn't be written: " + path);
  return ok;
}

}  // namespace Engine
