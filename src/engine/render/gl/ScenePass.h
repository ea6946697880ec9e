#pragma once

#include <functional>
#include <optional>

#include "engine/render/Batcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/ShadowMap.h"

namespace Engine::gl {

class Target;

/// All that goes into one picture of a scene.
struct Shot {
    View view;
    Lighting lighting;
    /// Adds what lies in the list's view. Asked once for the picture and, if there are shadows, once for the sun.
    std::function<void(DrawList& list, bool castersOnly)> collect;
    std::optional<Color> background;
    bool clearsDepth = true;
    bool showsSky = false;
};

/// Draws shots: the shadow map, what is opaque, the sky in the gaps that are left, then what is blended.
class ScenePass {
public:
    static ScenePass& Shared();

    void Draw(const Target& target, const Shot& shot);
    /// Draws the view again through a material, which gets the picture so far as its main texture.
    void Filter(const Target& target, View view, Material material);
    void EndFrame() { batcher.EndFrame(); }

private:
    void DrawShadows(const Shot& shot);

    Batcher batcher;
    std::optional<ShadowMap> shadowMap;
    std::shared_ptr<RenderTexture> unfiltered;
};

/// Clears depth and stencil of what is bound, and its colour if one is given.
void Clear(std::optional<Color> color);

}  // namespace Engine::gl
