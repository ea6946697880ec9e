#pragma once

#include <string_view>

#include "engine/render/gl/Functions.h"

namespace Engine::gl::Rehearsal {

/// A context of the thread's own, on no window and shared with no other, current on that thread while it lives.
/// Throws when none can be had.
class OwnContext {
public:
    OwnContext();
    OwnContext(const OwnContext&) = delete;
    OwnContext& operator=(const OwnContext&) = delete;
    ~OwnContext();

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

/// Whether a list of names parted by spaces, as EGL gives its extensions, holds `name`.
bool Contains(const char* list, std::string_view name);

}  // namespace Engine::gl::Rehearsal
