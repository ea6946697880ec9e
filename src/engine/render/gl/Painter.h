#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Program.h"

namespace Engine::gl {

class ShadowMap;

/// Turns items into draw calls, for one view under one lighting.
class Painter {
public:
    Painter(const View& view, const Lighting& lighting, const ShadowMap* shadowMap)
        : view(view), lighting(lighting), shadowMap(shadowMap) {}

    /// Draws the item once for each matrix. They must all be mirrored or all not.
    void Draw(const DrawItem& item, std::span<const Matrix4> instances);
    /// Leaves every write allowed, and every test and the blending off.
    static void ResetState();

private:
    bool IsSwitchOn(std::string_view name, const DrawItem& item) const;
    void SetFrameUniforms(const Program& program) const;

    View view;
    Lighting lighting;
    const ShadowMap* shadowMap;
    std::vector<const Program*> prepared;
};

}  // namespace Engine::gl
