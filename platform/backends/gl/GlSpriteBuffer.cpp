/*
 * Streams sprite triangles to the GPU through one buffer and one vertex array. The constructor
 * fixes the vertex layout, Upload refills the buffer, and Draw then picks ranges of it, so one
 * upload can serve several draws.
 */
#include "platform/backends/gl/GlSpriteBuffer.h"

#include <cstddef>

namespace Engine {

// Needs a current context. Each attribute pointer records the buffer bound at that moment, and
// Upload keeps the same buffer name, so the layout stays valid.
GlSpriteBuffer::GlSpriteBuffer() {
  Gl::GenVertexArrays(1, &vertexArray);
  Gl::GenBuffers(1, &buffer);
  Gl::BindVertexArray(vertexArray);
  Gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  const GLsizei stride = sizeof(SpriteVertex);
  Gl::EnableVertexAttribArray(0);
  Gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
  Gl::EnableVertexAttribArray(1);
  Gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
  Gl::EnableVertexAttribArray(2);
  // Colour bytes are normalised: 255 reaches the shader as 1.0.
  Gl::VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
  Gl::BindVertexArray(0);
}

GlSpriteBuffer::~GlSpriteBuffer() {
  Gl::DeleteVertexArrays(1, &vertexArray);
  Gl::DeleteBuffers(1, &buffer);
}

void GlSpriteBuffer::Upload(const std::vector<SpriteVertex>& vertices) {
  Gl::BindVertexArray(vertexArray);
  Gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
  const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(SpriteVertex));
  // Room grows by half and never shrinks: 100 vertices reserve 150, and a later 120 reuse that
  // size.
  if (vertices.size() > capacity) capacity = vertices.size() + vertices.size() / 2;
  // Fresh storage each time, so the driver need not wait for draws still reading the old one.
  Gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(SpriteVertex)), nullptr, GL_STREAM_DRAW);
  if (bytes > 0) Gl::BufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
}

void GlSpriteBuffer::Draw(std::size_t first, std::size_t count) const {
  if (count > 0) Gl::DrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace Engine
