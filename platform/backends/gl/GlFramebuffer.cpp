/*
 * Builds a framebuffer object with its attachments from a format description and frees it again.
 * Create drops whatever the object held, attaches either a depth texture alone or colour with
 * optional depth, and keeps the result if the driver reports it complete. It changes the caller's
 * framebuffer, texture and renderbuffer bindings. Create and Release need the context current, and
 * so does destroying an object that still holds GL names.
 */
#include "platform/backends/gl/GlFramebuffer.h"

namespace Engine {
namespace {

// The external format and type that go with a sized colour format.
void TransferFormat(GLenum internal, GLenum& format, GLenum& type) {
  switch (internal) {
    case GL_RGB565: format = GL_RGB; type = GL_UNSIGNED_SHORT_5_6_5; break;
    case GL_RGBA16F: format = GL_RGBA; type = GL_HALF_FLOAT; break;
    default: format = GL_RGBA; type = GL_UNSIGNED_BYTE; break;
  }
}

// Rounds up to the next format: 16 gives 16 bits, 24 gives 24, and 32 gives the floating-point
// one.
GLenum DepthFormat(int bits) {
  return bits <= 16 ? GL_DEPTH_COMPONENT16 : bits <= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT32F;
}

GLuint NewTexture() {
  GLuint id = 0;
  Gl::GenTextures(1, &id);
  Gl::BindTexture(GL_TEXTURE_2D, id);
  // With one level uploaded, the default mipmapped filter would find the texture incomplete;
  // capping the chain at level 0 prevents that. The texture stays bound for the caller's upload.
  Gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  return id;
}

}  // namespace

bool GlFramebuffer::Create(int w, int h, const FramebufferFormat& format) {
  Release();
  width = w;
  height = h;
  samples = format.samples;
  Gl::GenFramebuffers(1, &framebuffer);
  Gl::BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (format.depthAsTexture) {
    texture = NewTexture();
    // OpenGL ES accepts the 32-bit float format only with GL_FLOAT, while the 16 and 24-bit ones
    // take unsigned integers.
    Gl::TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(DepthFormat(format.depthBits)), w, h, 0, GL_DEPTH_COMPONENT,
                   format.depthBits > 24 ? GL_FLOAT : GL_UNSIGNED_INT, nullptr);
    Gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // Nothing is attached for colour, and desktop OpenGL may call a framebuffer incomplete if its
    // draw buffer names an empty attachment.
    const GLenum none = GL_NONE;
    Gl::DrawBuffers(1, &none);
  } else {
    if (format.colorFormat != 0 && samples > 0) {
      Gl::GenRenderbuffers(1, &colorBuffer);
      Gl::BindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
      Gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format.colorFormat, w, h);
      Gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    } else if (format.colorFormat != 0) {
      GLenum external = GL_RGBA, type = GL_UNSIGNED_BYTE;
      TransferFormat(format.colorFormat, external, type);
      texture = NewTexture();
      Gl::TexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format.colorFormat), w, h, 0, external, type, nullptr);
      Gl::FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    if (format.depthBits > 0) {
      Gl::GenRenderbuffers(1, &depthBuffer);
      Gl::BindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
      // Colour and depth must have the same sample count, or the framebuffer is incomplete.
      if (samples > 0) Gl::RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, DepthFormat(format.depthBits), w, h);
      else Gl::RenderbufferStorage(GL_RENDERBUFFER, DepthFormat(format.depthBits), w, h);
      Gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    }
  }
  if (Gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
  Release();
  Gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
  return false;
}

// Zeroing the names makes a second call harmless, such as the destructor's after a failed Create.
void GlFramebuffer::Release() {
  if (framebuffer) Gl::DeleteFramebuffers(1, &framebuffer);
  if (texture) Gl::DeleteTextures(1, &texture);
  if (colorBuffer) Gl::DeleteRenderbuffers(1, &colorBuffer);
  if (depthBuffer) Gl::DeleteRenderbuffers(1, &depthBuffer);
  framebuffer = texture = colorBuffer = depthBuffer = 0;
  width = height = samples = 0;
}

}  // namespace Engine
