#pragma once

#include <memory>
#include <optional>

#include "engine/core/MemoryTally.h"
#include "engine/render/Bitmap.h"
#include "engine/render/gl/Gl.h"

namespace Engine::gl {

/// What the pictures drawn into hold on the graphics card, the screen's own among them.
MemoryTally& TargetsTally();

/// A picture to draw into, with depth and stencil. An anti-aliased one is drawn with several samples a pixel
/// from `BeginMultisampling` until `Resolve`.
class Target {
public:
    Target(Vector2Int size, bool antiAliased, bool withDepth = true);
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target();

    Vector2Int Size() const { return size; }
    GLuint ColorTexture() const { return color.Name(); }

    /// Makes this the place that draws go to, all of it.
    void Bind() const;
    void BeginMultisampling();
    /// Gives back the memory of the samples, until they are wanted again.
    void DropSamples();
    /// Gives back the samples of every target that has not drawn with them this frame or the last, such as a
    /// picture drawn once: they take four times the memory of the picture.
    static void DropIdleSamples();
    /// Averages the samples into the colour texture. Later draws go straight there.
    void Resolve();
    /// Hands the picture as it stands to another target of the same size. Unless it has samples, the two trade their
    /// colour textures, which spares the driver copying the picture on the processor; this one then shows what the
    /// other did, to be drawn over.
    void HandPictureTo(Target& other);
    /// Draws on the depth of the other target from now on, if it is of the same size, instead of one of its own: for
    /// two pictures that are drawn in turn, never one within the other, as the screen's are.
    void ShareDepthWith(const Target& other);
    /// Stretches the picture over the window's pixels, which may be more than the picture's.
    void CopyToWindow(Vector2Int windowSize) const;
    Bitmap Read() const;

private:
    struct Multisampled {
        // Spelt out, so that the enclosing class can tell it is made from nothing.
        Multisampled() : framebuffer(Kind::Framebuffer), color(Kind::Renderbuffer), depth(Kind::Renderbuffer) {}

        Object framebuffer;
        Object color;
        Object depth;
    };

    /// Depth and stencil, made when first drawn on; it may be shared.
    struct Depth {
        Object renderbuffer{Kind::Renderbuffer};
        bool made = false;
        MemoryTally::Share held{TargetsTally()};
    };

    GLuint Current() const { return multisampling ? multisampled->framebuffer.Name() : framebuffer.Name(); }
    void Blit(GLuint destination) const;

    Vector2Int size;
    Object framebuffer{Kind::Framebuffer};
    Object color{Kind::Texture};
    std::shared_ptr<Depth> depth = std::make_shared<Depth>();
    mutable bool hasDepth = false;
    bool antiAliased;
    bool withDepth;
    std::optional<Multisampled> multisampled;
    bool multisampling = false;
    int lastSampledFrame = 0;
    mutable MemoryTally::Share held;
    MemoryTally::Share heldSamples;
};

/// Sets how the bound texture is filtered and wrapped.
void SetSampling(GLint minFilter, GLint magFilter, GLint wrap);

}  // namespace Engine::gl
