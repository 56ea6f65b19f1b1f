#pragma once
// A linked GLSL program. Sources are written for
// "#version 330 core" in the subset GLSL ES 3.00 shares; on an OpenGL ES (or WebGL2) context
// the version line is swapped for "#version 300 es" with default precisions. Defines ("#define
// NAME value" lines) go right after the version line, so one source serves several variants.
#include <initializer_list>
#include <string>

#include "platform/backends/gl/GlFunctions.h"

namespace Engine {

// The source as the current context compiles it, with the defines after the version line.
std::string ShaderSourceForContext(const std::string& source, const std::string& defines = {});

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; the attributes get the locations 0, 1, 2... in the order given.
  // False with the compiler's log in error.
  bool Build(const std::string& vertexSource, const std::string& fragmentSource,
             std::initializer_list<const char*> attributes, std::string& error, const std::string& defines = {});
  void Use() const { Gl::UseProgram(program); }
  // -1 when the program has no such active uniform; look locations up once, after Build.
  GLint Uniform(const char* name) const { return Gl::GetUniformLocation(program, name); }

 private:
  GLuint program = 0;
};

}  // namespace Engine
