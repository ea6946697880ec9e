#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Program.h"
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
    /// Draws the picture of a camera that lies below this one on the same target. It is called once this shot's
    /// first solid things are drawn and have marked their pixels, which it must leave alone.
    std::function<void()> drawBelow;
    /// This is that picture below: it is drawn only where nothing is marked, and clears nothing.
    bool isBelow = false;
};

/// Draws shots: the shadow map, what is opaque, the sky in the gaps that are left, then what is blended. A camera
/// below is drawn after the first opaque things, only in their gaps, so that none of its pixels is shaded in vain.
class ScenePass {
public:
    static ScenePass& Shared();

    void Draw(const Target& target, const Shot& shot);
    /// Draws the view again through a material, which gets the picture so far as its main texture.
    void Filter(Target& target, View view, Material material);
    void EndFrame() {
        // Each frame clears the screen first, and a camera that draws into a picture of its own clears that.
        owedClears.clear();
        batcher.EndFrame();
        Program::LetCompilerGo();
    }
    /// Lends a picture of the screen's size whose pixels are no longer wanted, which a filter of a picture of that size
    /// takes the picture so far into instead of a copy of its own; null takes it back.
    void LendSpare(std::shared_ptr<RenderTexture> picture) { spare = std::move(picture); }
    /// Calls `call` once, the next time a shot's things are gathered and sorted, before any of them is drawn.
    void WhenSorted(std::function<void()> call) { whenSorted = std::move(call); }

private:
    /// Draws the sun's view of the shot's casters into the shadow map, which is left empty if nothing casts a shadow
    /// there.
    void DrawShadows(const Shot& shot);
    /// Clears the depth and stencil that a camera of canvases alone left uncleared on the target, if one did.
    void PayOwedClear(const Target& target);
    /// A map that shades nothing, made once.
    const ShadowMap& EmptyShadowMap();

    Batcher batcher;
    std::optional<ShadowMap> shadowMap;
    bool shadowMapIsEmpty = false;
    std::optional<ShadowMap> emptyShadowMap;
    std::shared_ptr<RenderTexture> unfiltered;
    std::shared_ptr<RenderTexture> spare;
    bool customWasBelow = false;
    std::vector<const Target*> owedClears;
    std::function<void()> whenSorted;
};

/// Clears the stencil of what is bound, its depth unless told not to, and its colour if one is given.
void Clear(std::optional<Color> color, bool depth = true);

}  // namespace Engine::gl
