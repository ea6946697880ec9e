/*
 * Gives the calling thread an OpenGL ES 3 context that needs no window. The constructor looks for
 * a surfaceless display once for the whole process, checks that it allows contexts with neither
 * config nor surface, then creates one and makes it current. The destructor lets go of the context
 * on the thread it runs on, so that must be the thread that constructed it.
 */
#include "engine/render/gl/rehearsal/OwnContext.h"

#include <EGL/eglext.h>

#include <array>
#include <cstddef>
#include <mutex>
#include <stdexcept>

namespace Engine::gl::Rehearsal {

bool Contains(const char* list, std::string_view name) {
    if (list == nullptr) return false;
    const std::string_view names(list);
    // Only a whole name counts: `EGL_KHR_image` is found inside `EGL_KHR_image_base`, but `_`
    // follows it, so the search goes on one character later.
    for (std::size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
    }
    return false;
}

OwnContext::OwnContext() {
    LoadFunctions();
    static std::once_flag started;
    static EGLDisplay shared = EGL_NO_DISPLAY;
    // When this one try fails, `shared` stays EGL_NO_DISPLAY, and later constructors throw without
    // trying again.
    std::call_once(started, [] {
        const auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getDisplay == nullptr) return;
        EGLDisplay candidate = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (candidate != EGL_NO_DISPLAY && eglInitialize(candidate, nullptr, nullptr) == EGL_TRUE) shared = candidate;
    });
    display = shared;
    if (display == EGL_NO_DISPLAY) throw std::runtime_error("no display without a window");
    const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!Contains(extensions, "EGL_KHR_no_config_context") || !Contains(extensions, "EGL_KHR_surfaceless_context"))
        throw std::runtime_error("no context without a window");
    eglBindAPI(EGL_OPENGL_ES_API);
    constexpr std::array<EGLint, 5> attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
    if (context == EGL_NO_CONTEXT) throw std::runtime_error("no context");
    if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
        // No destructor runs for an object whose constructor throws, so the context is destroyed
        // here.
        eglDestroyContext(display, context);
        throw std::runtime_error("the context cannot be used");
    }
}

OwnContext::~OwnContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglReleaseThread();
}

}  // namespace Engine::gl::Rehearsal
