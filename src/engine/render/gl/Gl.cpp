#include "engine/render/gl/Gl.h"

#include <string_view>
#include <utility>

#include "engine/device/Window.h"

namespace Engine::gl {
namespace {

int drawCalls = 0;
size_t triangles = 0;
bool sparing = false;

}  // namespace

Object::Object(Kind kind) : kind(kind) {
    Window::EnsureContext();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

Object::~Object() {
    // Cached assets outlive the context, which has taken its objects with it.
    if (!Window::HasContext()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

bool IsSoftware() {
    static const bool software = [] {
        Window::EnsureContext();
        const std::string_view renderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
    }();
    return software;
}

bool IsSparing() {
    return sparing;
}

void SetSparing(bool value) {
    sparing = value;
}

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void CountDrawCall(size_t handedOver) {
    ++drawCalls;
    triangles += handedOver;
}

int TakeDrawCallCount() {
    return std::exchange(drawCalls, 0);
}

size_t TakeTriangleCount() {
    return std::exchange(triangles, 0);
}

}  // namespace Engine::gl
