#pragma once

#include <cstddef>
#include <utility>

#include "engine/render/gl/Functions.h"

/// Thin wrappers over OpenGL ES, private to the engine. Whoever draws sets all the state that it relies on.
namespace Engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

/// Owns one OpenGL object.
class Object {
public:
    explicit Object(Kind kind);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    GLuint Name() const { return name; }
    /// Trades names with another object of the same kind.
    void Swap(Object& other) noexcept { std::swap(name, other.name); }

private:
    Kind kind;
    GLuint name = 0;
};

/// Whether the driver draws on the processor, where every texture read counts.
bool IsSoftware();
/// While this is on, edges and shadows are smoothed in cheaper ways.
bool IsSparing();
void SetSparing(bool value);
void Enable(GLenum capability, bool enabled);
/// Call beside every draw, for `Graphics::DrawCalls`, with the triangles that it hands over.
void CountDrawCall(size_t triangles = 0);
/// Hands the driver what has been drawn so far, which the software driver's threads then start to fill.
void HandOver();
/// Hands it over after a draw of so many triangles when it is time to (the software driver's alone).
void HandOverAfter(size_t triangles);
/// Returns the draws since it was last asked.
int TakeDrawCallCount();
/// Returns the triangles handed over since it was last asked.
size_t TakeTriangleCount();

}  // namespace Engine::gl
