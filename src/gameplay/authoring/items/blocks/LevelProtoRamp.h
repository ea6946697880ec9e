#pragma once

// A plain grey wedge for trying out a course before it is dressed. Its slope rises from the bottom of its front (+z)
// to the top of its back, so a ball coming at its front rolls up and leaves the top edge flying. Its surfaces are the
// bottom, back and sides of its box; it hangs by its bottom.

#include "gameplay/authoring/LevelItem.h"

namespace Vessa {

class LevelProtoRamp final : public LevelItem {
public:
    LevelProtoRamp();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return surfaceCount; }

    Vector3 size{1.0f, 1.0f, 1.0f};  // m, of the box it fills
    // Kept with the level like a box's; a ramp reads none of them.
    float edgeSize = 0.02f;
    float cornerSize = 0.25f;
    bool isExplosive = false;
    float explosionPower = 800.0f;
    float explosionRadius = 10.0f;
    float explosionUpwardsModifier = 0.5f;

private:
    static constexpr int surfaceCount = 4;

    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
};

}  // namespace Vessa
