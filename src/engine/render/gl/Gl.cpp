#include "engine/render/gl/Gl.h"

#include <string_view>
#include <utility>

#include "engine/device/Window.h"

namespace Engine::gl {
namespace {

int drawCalls = 0;
size_t triangles = 0;
bool sparing = false;

/// The software driver sets pixels on other threads only once it is handed what has been drawn, so a frame handed over
/// whole at its end keeps them idle while this thread works out its triangles, and this one idle while they fill them.
/// Handed over every so many triangles, they fill the first while this thread goes on with the next; and sooner while
/// they have caught up with all that they were handed, as after a wait for them, so that they are not left idle. Each
/// hand-over starts a part of the picture that they take in turn, at a cost of its own, so not at every draw.
constexpr size_t trianglesToHandOver = 18000;
constexpr size_t fewestToHandOver = 1000;
size_t handedSince = 0;

GLsync lastHandedOver = nullptr;

/// Whether the driver has finished all that it was handed.
bool HasCaughtUp() {
    if (!lastHandedOver) return true;
    const GLenum state = glClientWaitSync(lastHandedOver, 0, 0);
    return state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED;
}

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

void HandOver() {
    if (lastHandedOver) glDeleteSync(lastHandedOver);
    // Making the fence hands the work over too.
    lastHandedOver = IsSoftware() ? glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0) : nullptr;
    glFlush();
    handedSince = 0;
}

void HandOverAfter(size_t triangles) {
    handedSince += triangles;
    if (!IsSoftware() || handedSince < fewestToHandOver) return;
    if (handedSince >= trianglesToHandOver || HasCaughtUp()) HandOver();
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
