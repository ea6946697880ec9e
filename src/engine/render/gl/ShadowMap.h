#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Lighting.h"
#include "engine/render/gl/Target.h"

namespace Engine::gl {

/// How far the sun sees, over the part of the scene where shadows fall.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int Size() const { return size; }

    /// Fits the map round the lighting's shadow sphere, and gives the sun's view.
    View Aim(const Lighting& lighting);
    /// Draws between these two go into the map.
    void Begin() const;
    void End() const;

    GLuint Texture() const { return depth.Name(); }
    float TexelSize() const { return 1.0f / static_cast<float>(size); }
    /// The side of a texel in the world, in metres.
    float TexelReach() const { return texelReach; }
    const Matrix4& WorldToMap() const { return worldToMap; }

private:
    int size;
    Object depth{Kind::Texture};
    Object framebuffer{Kind::Framebuffer};
    MemoryTally::Share held{TargetsTally()};
    Matrix4 worldToMap{1.0f};
    float texelReach = 0.0f;
};

}  // namespace Engine::gl
