/*
 * Creates the drawing target on first use.
 */
#include "engine/render/RenderTexture.h"

#include "engine/render/gl/Target.h"

namespace Engine {

RenderTexture::RenderTexture(int width, int height, bool antiAliased, bool withDepth)
    : Texture(Bitmap()), size(glm::max(Vector2Int(width, height), 1)), antiAliased(antiAliased), withDepth(withDepth) {}

Bitmap RenderTexture::ReadPixels() const {
    // The callback is taken out of `drawOnce` before it runs, so a read from inside it cannot
    // start it again.
    if (drawOnce) std::exchange(drawOnce, {})(*this);
    return Target().Read();
}

gl::Target& RenderTexture::Target() const {
    if (!target.object) target.object = std::make_shared<gl::Target>(size, antiAliased, withDepth);
    return *target.object;
}

}  // namespace Engine
