#pragma once

#include "engine/render/Texture.h"

namespace Engine {

namespace gl {
class Target;
}

/// A texture that a camera draws into. It starts transparent, and has depth and stencil unless it is made without, for
/// a picture that is only ever cleared.
class RenderTexture final : public Texture, public std::enable_shared_from_this<RenderTexture> {
public:
    RenderTexture(int width, int height, bool antiAliased = false, bool withDepth = true);

    int Width() const override { return size.x; }
    int Height() const override { return size.y; }
    bool HasDepth() const { return withDepth; }
    /// Fetches what was drawn.
    Bitmap ReadPixels() const;

    gl::Target& Target() const;

    /// If set, fills the texture once it has been asked for; the frame that asked is then drawn again.
    mutable std::function<void(const RenderTexture&)> drawOnce;

private:
    Vector2Int size;
    bool antiAliased;
    bool withDepth;
    GpuCopy<gl::Target> target;
};

}  // namespace Engine
