#pragma once

// A block of small crates stacked in a grid, each loose on its own: the ball, or a blast, scatters them. Its six
// surfaces are the faces of the block, each looking into it; it hangs by its bottom.

#include "gameplay/authoring/LevelItem.h"

namespace Engine {
class BoxCollider;
class Renderer;
}  // namespace Engine

namespace Vessa {

class LevelPushSmallBoxes final : public LevelItem {
public:
    LevelPushSmallBoxes();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return surfaceCount; }

    /// How many crates there are along each axis; each is the size rounded, halves to the even neighbour.
    [[nodiscard]] glm::ivec3 Counts() const;
    /// The crates' count, which the layout fills whole.
    [[nodiscard]] int Count() const;
    /// The block's middle is the middle of `size` crates, whole or not.
    [[nodiscard]] Vector3 CratePosition(const glm::ivec3& cell) const;

    Vector3 size{2.0f, 2.0f, 2.0f};  // crates along x, y and z
    Vector3 smallBoxSize{0.5f, 0.5f, 0.5f};
    bool isExplosive = false;
    float explosionPower = 800.0f;
    float explosionRadius = 10.0f;
    float explosionUpwardsModifier = 0.5f;

private:
    static constexpr int surfaceCount = 6;
    static constexpr float density = 1.0f;  // kg a litre

    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;

    std::vector<Engine::Ref<Engine::Transform>> smallBoxesTransforms;
    std::vector<Engine::Ref<Engine::Renderer>> smallBoxesRenderers;
    std::vector<Engine::Ref<Engine::BoxCollider>> smallBoxesColliders;
};

}  // namespace Vessa
