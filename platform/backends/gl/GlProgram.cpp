/*
 * Builds GLSL programs for whichever kind of context is current. Build passes each source through
 * ShaderSourceForContext, compiles the two stages, gives the attributes their locations and links.
 * A step that fails deletes what that call had created and leaves the log in error. The context
 * must be current for Build and for the destructor, since both call into it.
 */
#include "platform/backends/gl/GlProgram.h"

#include <vector>

namespace Engine {
namespace {

constexpr const char* kCoreVersion = "#version 330 core\n";
// GLSL ES gives fragment shaders no default precision for floats, so without these lines a plain
// float would not compile.
constexpr const char* kEsVersion = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

GLuint Compile(GLenum kind, const std::string& source, const std::string& defines, std::string& error) {
  const std::string text = ShaderSourceForContext(source, defines);
  const char* data = text.c_str();
  const GLuint shader = Gl::CreateShader(kind);
  Gl::ShaderSource(shader, 1, &data, nullptr);
  Gl::CompileShader(shader);
  GLint ok = 0;
  Gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  Gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed byte, so that log.data() is a valid empty string when the driver reports
  // no log.
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  Gl::GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  Gl::DeleteShader(shader);
  return 0;
}

}  // namespace

std::string ShaderSourceForContext(const std::string& source, const std::string& defines) {
  const std::string core = kCoreVersion;
  // A source that doesn't begin with exactly this line comes back as it is, without the defines.
  if (source.compare(0, core.size(), core) != 0) return source;
  // The version directive has to come before any other code, so the defines can't simply be put in
  // front of the source.
  return (Gl::IsEs() ? kEsVersion : kCoreVersion) + defines + source.substr(core.size());
}

GlProgram::~GlProgram() {
  if (program) Gl::DeleteProgram(program);
}

bool GlProgram::Build(const std::string& vertexSource, const std::string& fragmentSource,
                      std::initializer_list<const char*> attributes, std::string& error,
                      const std::string& defines) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
  if (!vertex) return false;
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
  if (!fragment) {
    Gl::DeleteShader(vertex);
    return false;
  }
  program = Gl::CreateProgram();
  Gl::AttachShader(program, vertex);
  Gl::AttachShader(program, fragment);
  GLuint location = 0;
  // The linker reads these bindings, so they have to be made before LinkProgram.
  for (const char* name : attributes) Gl::BindAttribLocation(program, location++, name);
  Gl::LinkProgram(program);
  // An attached shader is only marked for deletion here and goes when the program does.
  Gl::DeleteShader(vertex);
  Gl::DeleteShader(fragment);
  GLint ok = 0;
  Gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return true;
  GLint length = 0;
  Gl::GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  Gl::GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
  error = std::string("link: ") + log.data();
  Gl::DeleteProgram(program);
  // Zero keeps the destructor from deleting the same name again.
  program = 0;
  return false;
}

}  // namespace Engine
