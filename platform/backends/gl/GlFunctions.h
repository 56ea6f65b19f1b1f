#pragma once
// The OpenGL entry points the renderer uses, loaded at run time through the window system's
// loader (OpenGL 3.3 core and OpenGL ES 3.0 share this subset).
#include <GL/glcorearb.h>

namespace Engine::Gl {

using Loader = void* (*)(const char* name);

// Returns false when an entry point is missing.
bool Load(Loader loader);

#define PROUD_GL_FUNCTIONS(X)                                 \
  X(PFNGLGETSTRINGPROC, GetString)                            \
  X(PFNGLVIEWPORTPROC, Viewport)                              \
  X(PFNGLCLEARCOLORPROC, ClearColor)                          \
  X(PFNGLCLEARPROC, Clear)                                    \
  X(PFNGLREADPIXELSPROC, ReadPixels)                          \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                        \
  X(PFNGLREADBUFFERPROC, ReadBuffer)                          \
  X(PFNGLFINISHPROC, Finish)

#define PROUD_GL_DECLARE(type, name) extern type name;
PROUD_GL_FUNCTIONS(PROUD_GL_DECLARE)
#undef PROUD_GL_DECLARE

}  // namespace Engine::Gl
