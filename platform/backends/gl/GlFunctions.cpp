/*
 * Defines the entry point pointers as null and fills them by name; a context must be current
 * before Load, and Load must run before IsEs.
 */
#include "platform/backends/gl/GlFunctions.h"

#include <cstring>

namespace Engine::Gl {

#define PROUD_GL_DEFINE(type, name) type name = nullptr;
PROUD_GL_FUNCTIONS(PROUD_GL_DEFINE)
#undef PROUD_GL_DEFINE

bool Load(Loader loader) {
  bool complete = true;
// A failed lookup does not stop the loop, so the remaining pointers are still filled.
#define PROUD_GL_LOAD(type, name)                             \
  name = reinterpret_cast<type>(loader("gl" #name));          \
  complete = complete && name != nullptr;
  PROUD_GL_FUNCTIONS(PROUD_GL_LOAD)
#undef PROUD_GL_LOAD
  return complete;
}

bool IsEs() {
  const auto* version = reinterpret_cast<const char*>(GetString(GL_VERSION));
  return version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

}  // namespace Engine::Gl
