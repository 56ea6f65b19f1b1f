/*
 * Names each entry point once in a macro list, which is expanded three times: here to declare the
 * pointers, and in the source file to define them as null and to look them up in Load. Callers
 * write Gl::BindTexture(...) like a plain function call, but it goes through a pointer shared by
 * the whole program. The order is therefore fixed: make a context current, call Load, check its
 * result, and then use the rest. IsEs follows the same order, since it calls GetString through its
 * pointer.
 */
#pragma once
// The OpenGL entry points the renderer uses, loaded at run time through the window system's
// loader. Only the subset that OpenGL 3.3 core, OpenGL ES 3.0 and WebGL2 share is listed:
// no geometry shaders, no polygon modes, no client-side arrays, no double-precision calls.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <GL/glcorearb.h>
#endif

namespace Engine::Gl {

using Loader = void* (*)(const char* name);

// Returns false when an entry point is missing.
bool Load(Loader loader);

// Each entry pairs a pointer type with the OpenGL name minus its gl prefix. Load puts the prefix
// back, so GetString is looked up as "glGetString"; a misspelled name still compiles but makes
// Load return false. The type must belong to the name, because Load casts an untyped address and
// the compiler cannot notice a mismatch. An added entry becomes a requirement on every platform,
// as one failed lookup fails the whole Load. Entries have no separators, since X supplies its own
// semicolons, and each line but the last must end in its backslash or the list stops there.
#define PROUD_GL_FUNCTIONS(X)                                               \
  X(PFNGLGETSTRINGPROC, GetString)                                          \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                                      \
  X(PFNGLVIEWPORTPROC, Viewport)                                            \
  X(PFNGLSCISSORPROC, Scissor)                                              \
  X(PFNGLENABLEPROC, Enable)                                                \
  X(PFNGLDISABLEPROC, Disable)                                              \
  X(PFNGLCLEARCOLORPROC, ClearColor)                                        \
  X(PFNGLCLEARPROC, Clear)                                                  \
  X(PFNGLCOLORMASKPROC, ColorMask)                                          \
  X(PFNGLDEPTHMASKPROC, DepthMask)                                          \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                                          \
  X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)                          \
  X(PFNGLCULLFACEPROC, CullFace)                                            \
  X(PFNGLFRONTFACEPROC, FrontFace)                                          \
  X(PFNGLREADPIXELSPROC, ReadPixels)                                        \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                                      \
  X(PFNGLDRAWBUFFERSPROC, DrawBuffers)                                      \
  X(PFNGLFINISHPROC, Finish)                                                \
  X(PFNGLFLUSHPROC, Flush)                                                  \
  X(PFNGLFENCESYNCPROC, FenceSync)                                          \
  X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync)                                \
  X(PFNGLDELETESYNCPROC, DeleteSync)                                        \
  X(PFNGLPOLYGONOFFSETPROC, PolygonOffset)                                  \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                                        \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                                  \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                                        \
  X(PFNGLBUFFERDATAPROC, BufferData)                                        \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                                  \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                              \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)                        \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                              \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)              \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)                      \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                                        \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                                    \
  X(PFNGLCREATESHADERPROC, CreateShader)                                    \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                                    \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                                  \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                                      \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                            \
  X(PFNGLDELETESHADERPROC, DeleteShader)                                    \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                                  \
  X(PFNGLATTACHSHADERPROC, AttachShader)                                    \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)                        \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                                      \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                                    \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)                          \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                                  \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                                        \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)                        \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                                          \
  X(PFNGLUNIFORM2FPROC, Uniform2f)                                          \
  X(PFNGLUNIFORM1FVPROC, Uniform1fv)                                        \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv)                                        \
  X(PFNGLUNIFORM4FVPROC, Uniform4fv)                                        \
  X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                            \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                            \
  X(PFNGLGENTEXTURESPROC, GenTextures)                                      \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                                \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                                      \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                                  \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                                        \
  X(PFNGLTEXSUBIMAGE2DPROC, TexSubImage2D)                                  \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                                  \
  X(PFNGLGENSAMPLERSPROC, GenSamplers)                                      \
  X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)                                \
  X(PFNGLBINDSAMPLERPROC, BindSampler)                                      \
  X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)                          \
  X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                              \
  X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)                        \
  X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                              \
  X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D)                    \
  X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)              \
  X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)                \
  X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer)                              \
  X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                            \
  X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)                      \
  X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                            \
  X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)                      \
  X(PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, RenderbufferStorageMultisample)

// The extern makes each expansion a declaration without storage, so any number of source files can
// include this header; the one definition comes from PROUD_GL_DEFINE in the source file. Without
// it, every including file would define the same variables and linking would fail. For example,
// the DrawArrays entry becomes "extern PFNGLDRAWARRAYSPROC DrawArrays;". This helper macro is
// undefined straight after use, but PROUD_GL_FUNCTIONS has to stay defined because the source file
// expands it twice more.
#define PROUD_GL_DECLARE(type, name) extern type name;
// These are variables, not functions: each is null until Load fills it, and calling through a null
// one is undefined behaviour. After a Load that returned false, the entry points that were found
// are set and the others are null. Calling Load again overwrites them all, which matters on
// systems such as Windows, where the addresses may depend on the current context. The namespace
// keeps short names like Enable, Clear and Finish from clashing with other code.
PROUD_GL_FUNCTIONS(PROUD_GL_DECLARE)
#undef PROUD_GL_DECLARE

// Whether the current context is OpenGL ES (read from its version string after Load).
bool IsEs();

}  // namespace Engine::Gl
