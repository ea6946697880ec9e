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
    for (std::size_t at = names.find(name); at != std::string_view::npos; at = names.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' ')) return true;
    }
    return false;
}

namespace {

// The display without a window holds a whole second driver, its code and caches, for as long as it is initialised:
// it is set up for the first context and taken down with the last.
std::mutex displayMutex;
int displayUsers = 0;
EGLDisplay shared = EGL_NO_DISPLAY;

EGLDisplay TakeDisplay() {
    LoadFunctions();
    const std::scoped_lock lock(displayMutex);
    if (displayUsers == 0) {
        const auto getDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        shared = getDisplay ? getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr) : EGL_NO_DISPLAY;
        if (shared == EGL_NO_DISPLAY || eglInitialize(shared, nullptr, nullptr) != EGL_TRUE) return EGL_NO_DISPLAY;
    }
    ++displayUsers;
    return shared;
}

void GiveBackDisplay() {
    const std::scoped_lock lock(displayMutex);
    if (--displayUsers == 0) eglTerminate(shared);
}

}  // namespace

OwnContext::OwnContext() : display(TakeDisplay()) {
    if (display == EGL_NO_DISPLAY) throw std::runtime_error("no display without a window");
    try {
        const char* extensions = eglQueryString(display, EGL_EXTENSIONS);
        if (!Contains(extensions, "EGL_KHR_no_config_context") || !Contains(extensions, "EGL_KHR_surfaceless_context"))
            throw std::runtime_error("no context without a window");
        eglBindAPI(EGL_OPENGL_ES_API);
        constexpr std::array<EGLint, 5> attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0,
                                                   EGL_NONE};
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
        if (context == EGL_NO_CONTEXT) throw std::runtime_error("no context");
        if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
            eglDestroyContext(display, context);
            throw std::runtime_error("the context cannot be used");
        }
    } catch (...) {
        eglReleaseThread();
        GiveBackDisplay();
        throw;
    }
}

OwnContext::~OwnContext() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglReleaseThread();
    GiveBackDisplay();
}

}  // namespace Engine::gl::Rehearsal
