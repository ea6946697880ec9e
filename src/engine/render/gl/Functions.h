/*
 * Declares the EGL and OpenGL ES calls as global pointers, all generated from one table of name,
 * pointer type and library. The table is expanded once here, into declarations, and twice in
 * Functions.cpp, into definitions that start as null and into look-ups that fill them. So a new
 * function takes one new row and nothing else, and the three expansions cannot drift apart. The
 * pointers are shared by the whole program and hold null until LoadFunctions has returned, so that
 * call has to come before the first use of any of them, the EGL ones that make a context included.
 */
#pragma once

// The drawing libraries are opened when the first context is made, not at the program's start: a run that draws
// nothing never maps them. So their headers declare no functions here, only the types of pointers to them, and each
// function that the engine calls is a pointer of the same name in `Engine`, filled by `gl::LoadFunctions`.
#define GL_GLES_PROTOTYPES 0
// Both switches have to stand above the includes: the Khronos headers set them to 1 where they
// find them undefined, and would then declare real functions that the program must link against.
// The PFN pointer types are declared either way, and the table needs nothing more. A source that
// includes these headers before this one gets the prototypes after all, as the include guards skip
// the second reading. Inside Engine an unqualified call would still find the pointer, since the
// inner namespace hides the global name, but code outside it would reach for the linked function.
#define EGL_EGL_PROTOTYPES 0
#include <EGL/egl.h>
#include <GLES3/gl31.h>

/// Every function of the drawing libraries that the engine calls: X(name, pointer type, library).
#define ENGINE_DRAWING_FUNCTIONS(X)                                                              \
    X(eglBindAPI, PFNEGLBINDAPIPROC, egl)                                                        \
    X(eglCreateContext, PFNEGLCREATECONTEXTPROC, egl)                                            \
    X(eglDestroyContext, PFNEGLDESTROYCONTEXTPROC, egl)                                          \
    X(eglGetProcAddress, PFNEGLGETPROCADDRESSPROC, egl)                                          \
    X(eglInitialize, PFNEGLINITIALIZEPROC, egl)                                                  \
    X(eglMakeCurrent, PFNEGLMAKECURRENTPROC, egl)                                                \
    X(eglQueryString, PFNEGLQUERYSTRINGPROC, egl)                                                \
    X(eglReleaseThread, PFNEGLRELEASETHREADPROC, egl)                                            \
    X(eglTerminate, PFNEGLTERMINATEPROC, egl)                                                    \
    X(glActiveTexture, PFNGLACTIVETEXTUREPROC, gles)                                             \
    X(glAttachShader, PFNGLATTACHSHADERPROC, gles)                                               \
    X(glBindBuffer, PFNGLBINDBUFFERPROC, gles)                                                   \
    X(glBindFramebuffer, PFNGLBINDFRAMEBUFFERPROC, gles)                                         \
    X(glBindRenderbuffer, PFNGLBINDRENDERBUFFERPROC, gles)                                       \
    X(glBindTexture, PFNGLBINDTEXTUREPROC, gles)                                                 \
    X(glBindVertexArray, PFNGLBINDVERTEXARRAYPROC, gles)                                         \
    X(glBlendEquationSeparate, PFNGLBLENDEQUATIONSEPARATEPROC, gles)                             \
    X(glBlendFunc, PFNGLBLENDFUNCPROC, gles)                                                     \
    X(glBlendFuncSeparate, PFNGLBLENDFUNCSEPARATEPROC, gles)                                     \
    X(glBlitFramebuffer, PFNGLBLITFRAMEBUFFERPROC, gles)                                         \
    X(glBufferData, PFNGLBUFFERDATAPROC, gles)                                                   \
    X(glClear, PFNGLCLEARPROC, gles)                                                             \
    X(glClearColor, PFNGLCLEARCOLORPROC, gles)                                                   \
    X(glClientWaitSync, PFNGLCLIENTWAITSYNCPROC, gles)                                           \
    X(glColorMask, PFNGLCOLORMASKPROC, gles)                                                     \
    X(glCompileShader, PFNGLCOMPILESHADERPROC, gles)                                             \
    X(glCreateProgram, PFNGLCREATEPROGRAMPROC, gles)                                             \
    X(glCreateShader, PFNGLCREATESHADERPROC, gles)                                               \
    X(glCullFace, PFNGLCULLFACEPROC, gles)                                                       \
    X(glDeleteBuffers, PFNGLDELETEBUFFERSPROC, gles)                                             \
    X(glDeleteFramebuffers, PFNGLDELETEFRAMEBUFFERSPROC, gles)                                   \
    X(glDeleteProgram, PFNGLDELETEPROGRAMPROC, gles)                                             \
    X(glDeleteRenderbuffers, PFNGLDELETERENDERBUFFERSPROC, gles)                                 \
    X(glDeleteShader, PFNGLDELETESHADERPROC, gles)                                               \
    X(glDeleteSync, PFNGLDELETESYNCPROC, gles)                                                   \
    X(glDeleteTextures, PFNGLDELETETEXTURESPROC, gles)                                           \
    X(glDeleteVertexArrays, PFNGLDELETEVERTEXARRAYSPROC, gles)                                   \
    X(glDetachShader, PFNGLDETACHSHADERPROC, gles)                                               \
    X(glDepthFunc, PFNGLDEPTHFUNCPROC, gles)                                                     \
    X(glDepthMask, PFNGLDEPTHMASKPROC, gles)                                                     \
    X(glDepthRangef, PFNGLDEPTHRANGEFPROC, gles)                                                 \
    X(glDisable, PFNGLDISABLEPROC, gles)                                                         \
    X(glDrawBuffers, PFNGLDRAWBUFFERSPROC, gles)                                                 \
    X(glDrawElements, PFNGLDRAWELEMENTSPROC, gles)                                               \
    X(glDrawElementsInstanced, PFNGLDRAWELEMENTSINSTANCEDPROC, gles)                             \
    X(glEnable, PFNGLENABLEPROC, gles)                                                           \
    X(glEnableVertexAttribArray, PFNGLENABLEVERTEXATTRIBARRAYPROC, gles)                         \
    X(glFenceSync, PFNGLFENCESYNCPROC, gles)                                                     \
    X(glFinish, PFNGLFINISHPROC, gles)                                                           \
    X(glFlush, PFNGLFLUSHPROC, gles)                                                             \
    X(glFramebufferRenderbuffer, PFNGLFRAMEBUFFERRENDERBUFFERPROC, gles)                         \
    X(glFramebufferTexture2D, PFNGLFRAMEBUFFERTEXTURE2DPROC, gles)                               \
    X(glFrontFace, PFNGLFRONTFACEPROC, gles)                                                     \
    X(glGenBuffers, PFNGLGENBUFFERSPROC, gles)                                                   \
    X(glGenFramebuffers, PFNGLGENFRAMEBUFFERSPROC, gles)                                         \
    X(glGenRenderbuffers, PFNGLGENRENDERBUFFERSPROC, gles)                                       \
    X(glGenTextures, PFNGLGENTEXTURESPROC, gles)                                                 \
    X(glGenVertexArrays, PFNGLGENVERTEXARRAYSPROC, gles)                                         \
    X(glGenerateMipmap, PFNGLGENERATEMIPMAPPROC, gles)                                           \
    X(glGetActiveUniform, PFNGLGETACTIVEUNIFORMPROC, gles)                                       \
    X(glGetAttachedShaders, PFNGLGETATTACHEDSHADERSPROC, gles)                                   \
    X(glGetBooleanv, PFNGLGETBOOLEANVPROC, gles)                                                 \
    X(glGetFloatv, PFNGLGETFLOATVPROC, gles)                                                     \
    X(glGetFramebufferAttachmentParameteriv, PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVPROC, gles) \
    X(glGetIntegerv, PFNGLGETINTEGERVPROC, gles)                                                 \
    X(glGetProgramBinary, PFNGLGETPROGRAMBINARYPROC, gles)                                       \
    X(glGetProgramInfoLog, PFNGLGETPROGRAMINFOLOGPROC, gles)                                     \
    X(glGetProgramiv, PFNGLGETPROGRAMIVPROC, gles)                                               \
    X(glGetShaderInfoLog, PFNGLGETSHADERINFOLOGPROC, gles)                                       \
    X(glGetShaderiv, PFNGLGETSHADERIVPROC, gles)                                                 \
    X(glGetString, PFNGLGETSTRINGPROC, gles)                                                     \
    X(glGetStringi, PFNGLGETSTRINGIPROC, gles)                                                   \
    X(glGetTexLevelParameteriv, PFNGLGETTEXLEVELPARAMETERIVPROC, gles)                           \
    X(glGetTexParameteriv, PFNGLGETTEXPARAMETERIVPROC, gles)                                     \
    X(glGetUniformLocation, PFNGLGETUNIFORMLOCATIONPROC, gles)                                   \
    X(glGetUniformiv, PFNGLGETUNIFORMIVPROC, gles)                                               \
    X(glGetVertexAttribPointerv, PFNGLGETVERTEXATTRIBPOINTERVPROC, gles)                         \
    X(glGetVertexAttribiv, PFNGLGETVERTEXATTRIBIVPROC, gles)                                     \
    X(glIsEnabled, PFNGLISENABLEDPROC, gles)                                                     \
    X(glLinkProgram, PFNGLLINKPROGRAMPROC, gles)                                                 \
    X(glPixelStorei, PFNGLPIXELSTOREIPROC, gles)                                                 \
    X(glPolygonOffset, PFNGLPOLYGONOFFSETPROC, gles)                                             \
    X(glProgramBinary, PFNGLPROGRAMBINARYPROC, gles)                                             \
    X(glProgramParameteri, PFNGLPROGRAMPARAMETERIPROC, gles)                                     \
    X(glReadPixels, PFNGLREADPIXELSPROC, gles)                                                   \
    X(glReleaseShaderCompiler, PFNGLRELEASESHADERCOMPILERPROC, gles)                             \
    X(glRenderbufferStorageMultisample, PFNGLRENDERBUFFERSTORAGEMULTISAMPLEPROC, gles)           \
    X(glScissor, PFNGLSCISSORPROC, gles)                                                         \
    X(glShaderSource, PFNGLSHADERSOURCEPROC, gles)                                               \
    X(glStencilFunc, PFNGLSTENCILFUNCPROC, gles)                                                 \
    X(glStencilFuncSeparate, PFNGLSTENCILFUNCSEPARATEPROC, gles)                                 \
    X(glStencilMask, PFNGLSTENCILMASKPROC, gles)                                                 \
    X(glStencilMaskSeparate, PFNGLSTENCILMASKSEPARATEPROC, gles)                                 \
    X(glStencilOp, PFNGLSTENCILOPPROC, gles)                                                     \
    X(glStencilOpSeparate, PFNGLSTENCILOPSEPARATEPROC, gles)                                     \
    X(glTexImage2D, PFNGLTEXIMAGE2DPROC, gles)                                                   \
    X(glTexParameterf, PFNGLTEXPARAMETERFPROC, gles)                                             \
    X(glTexParameteri, PFNGLTEXPARAMETERIPROC, gles)                                             \
    X(glTexStorage2D, PFNGLTEXSTORAGE2DPROC, gles)                                               \
    X(glTexSubImage2D, PFNGLTEXSUBIMAGE2DPROC, gles)                                             \
    X(glUniform1f, PFNGLUNIFORM1FPROC, gles)                                                     \
    X(glUniform1fv, PFNGLUNIFORM1FVPROC, gles)                                                   \
    X(glUniform1i, PFNGLUNIFORM1IPROC, gles)                                                     \
    X(glUniform2fv, PFNGLUNIFORM2FVPROC, gles)                                                   \
    X(glUniform3fv, PFNGLUNIFORM3FVPROC, gles)                                                   \
    X(glUniform4fv, PFNGLUNIFORM4FVPROC, gles)                                                   \
    X(glUniformMatrix4fv, PFNGLUNIFORMMATRIX4FVPROC, gles)                                       \
    X(glUseProgram, PFNGLUSEPROGRAMPROC, gles)                                                   \
    X(glVertexAttribDivisor, PFNGLVERTEXATTRIBDIVISORPROC, gles)                                 \
    X(glVertexAttribIPointer, PFNGLVERTEXATTRIBIPOINTERPROC, gles)                               \
    X(glVertexAttribPointer, PFNGLVERTEXATTRIBPOINTERPROC, gles)                                 \
    X(glViewport, PFNGLVIEWPORTPROC, gles)

namespace Engine {

// Turns a row into one declaration: X(glClear, PFNGLCLEARPROC, gles) becomes extern PFNGLCLEARPROC
// glClear, with the semicolon supplied here because the rows have no separators. Without extern,
// each source that includes this header would define its own copy and the link would fail on
// duplicates. The library is ignored here and matters only to the look-up, where it has to be the
// name of a member of Libraries in Functions.cpp, egl or gles; another word would pass here and
// fail to compile there.
#define ENGINE_DECLARE_DRAWING_FUNCTION(name, type, library) extern type name;
// Expanded in Engine and not in gl, so that code in either namespace can write glClear(mask) as
// usual, though the call goes through the pointer. A function without a row is simply undeclared
// here, so using it fails at compile time and not in the middle of a run. The pointer type in a
// row is not checked against the name: the look-up goes by the name's text, and a mismatched type
// would be the same in all three expansions, compile, and call the function with the wrong
// signature. The table itself stays defined afterwards, as Functions.cpp expands it again.
ENGINE_DRAWING_FUNCTIONS(ENGINE_DECLARE_DRAWING_FUNCTION)
#undef ENGINE_DECLARE_DRAWING_FUNCTION

namespace gl {

/// Opens the drawing libraries and finds every function above in them, once, whichever thread asks first. Call it
/// before the first context is made. Throws std::runtime_error, naming what is missing, when it cannot.
void LoadFunctions();

}  // namespace gl
}  // namespace Engine
