#pragma once
// A vertex buffer of SpriteVertex triangles refilled each pass (ribbons, billboards, UI), with
// its vertex array: aPosition, aUv, aColor at locations 0, 1, 2.
#include <vector>

#include "platform/backends/gl/GlFunctions.h"
#include "platform/backends/gl/SpriteGeometry.h"

namespace Engine {

class GlSpriteBuffer {
 public:
  GlSpriteBuffer();
  ~GlSpriteBuffer();
  GlSpriteBuffer(const GlSpriteBuffer&) = delete;
  GlSpriteBuffer& operator=(const GlSpriteBuffer&) = delete;

  // Replaces the buffer's contents and leaves its vertex array bound.
  void Upload(const std::vector<SpriteVertex>& vertices);
  // Draws count vertices from first as triangles (the vertex array must be bound).
  void Draw(std::size_t first, std::size_t count) const;
  void Bind() const { Gl::BindVertexArray(vertexArray); }

 private:
  GLuint vertexArray = 0;
  GLuint buffer = 0;
  std::size_t capacity = 0;  // in vertices
};

}  // namespace Engine
