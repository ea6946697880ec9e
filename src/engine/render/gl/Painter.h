#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Program.h"

namespace Engine::gl {

class ShadowMap;
class SurfaceShader;

/// How draws treat the pixels that a camera's solid things cover, when the camera below it is drawn only in the gaps
/// that they leave.
enum class Cover {
    Ignore,
    /// What is drawn marks its pixels as covered.
    Mark,
    /// What is drawn leaves the covered pixels alone.
    Avoid,
    /// The same, and every pixel it is drawn over, covered or not, is left with no marks.
    AvoidAndForget,
};

/// Turns items into draw calls, for one view under one lighting.
class Painter {
public:
    Painter(const View& view, const Lighting& lighting, const ShadowMap* shadowMap, Cover cover = Cover::Ignore)
        : view(view), lighting(lighting), shadowMap(shadowMap), cover(cover) {}

    /// Draws the item once for each matrix. They must all be mirrored or all not.
    void Draw(const DrawItem& item, std::span<const Matrix4> instances);
    /// How many pairings of a shader variant with a state of the draw have been drawn so far. A software driver
    /// prepares code for each, so the first draw of one is a hitch.
    static int StatesSeen();
    /// Leaves every write allowed, and every test and the blending off.
    static void ResetState();
    /// Puts the pixels that are not marked as covered back at the far plane, their colours kept, so that the depths
    /// which the camera below left there hide nothing that is drawn later; and takes every mark away.
    static void FarWhereUncovered(const View& view);

private:
    void Draw(const DrawItem& item, std::span<const Matrix4> instances, GLenum depthTest);
    void SetState(const DrawItem& item, bool mirrored, GLenum depthTest) const;
    void SetStencil(const DrawItem& item) const;
    bool IsSwitchOn(std::string_view name, const DrawItem& item, const SurfaceShader& shader) const;
    void SetBlending(const Program& program, const Material& material) const;
    void SetFrameUniforms(const Program& program) const;

    View view;
    Lighting lighting;
    const ShadowMap* shadowMap;
    Cover cover;
    std::vector<const Program*> prepared;
};

/// How far off what takes the fog shows the fog alone, where the sky behind it meets the fog at the horizon, as the
/// skies of most worlds do: what stands wholly beyond that may be left out, as it would show as nearly nothing.
/// Infinite without such a sky, as a darker fog would show far things' outlines against a bright horizon.
float HiddenInFogBeyond(const Lighting& lighting, const Material* skyBehind);
/// Whether the fog falls on what this material draws.
bool TakesFog(const Material& material);

}  // namespace Engine::gl
