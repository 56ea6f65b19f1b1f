#pragma once
// An off-screen framebuffer: a colour attachment (a texture that can be sampled, or a
// multisampled renderbuffer that is resolved by a blit) and an optional depth attachment.
#include "platform/backends/gl/GlFunctions.h"

namespace Engine {

struct FramebufferFormat {
  GLenum colorFormat = GL_RGBA8;  // 0: no colour
  int depthBits = 24;             // 0, 16, 24 or 32
  int samples = 0;                // above 0: multisampled renderbuffers, no texture
  bool depthAsTexture = false;    // depth only: the depth is the sampled texture
};

class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  ~GlFramebuffer() { Release(); }
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  // False (nothing kept) when the driver cannot render to the format. Leaves the framebuffer
  // bound.
  bool Create(int width, int height, const FramebufferFormat& format);
  void Release();

  GLuint Id() const { return framebuffer; }
  // The sampled texture; 0 for a multisampled framebuffer.
  GLuint Texture() const { return texture; }
  int Width() const { return width; }
  int Height() const { return height; }
  int Samples() const { return samples; }

 private:
  GLuint framebuffer = 0;
  GLuint texture = 0;
  GLuint colorBuffer = 0;
  GLuint depthBuffer = 0;
  int width = 0;
  int height = 0;
  int samples = 0;
};

}  // namespace Engine
