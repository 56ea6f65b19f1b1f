#include "platform/backends/gl/GlFunctions.h"

namespace Engine::Gl {

#define PROUD_GL_DEFINE(type, name) type name = nullptr;
PROUD_GL_FUNCTIONS(PROUD_GL_DEFINE)
#undef PROUD_GL_DEFINE

bool Load(Loader loader) {
  bool complete = true;
#define PROUD_GL_LOAD(type, name)                             \
  name = reinterpret_cast<type>(loader("gl" #name));          \
  complete = complete && name != nullptr;
  PROUD_GL_FUNCTIONS(PROUD_GL_LOAD)
#undef PROUD_GL_LOAD
  return complete;
}

}  // namespace Engine::Gl
