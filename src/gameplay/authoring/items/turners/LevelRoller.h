#pragma once

// A roller: a cylinder along the item's y axis, centred on its origin, that turns about that axis. Its six surfaces
// are the faces of its box, each one point that looks into it.

#include "gameplay/authoring/items/turners/TurningItem.h"

namespace Vessa {

class LevelRoller final : public TurningItem {
public:
    LevelRoller();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return surfaceCount; }

    int resolutionRenderer = 24;
    int resolutionCollider = 24;
    float length = 1.0f;  // along its axis
    float diameter = 1.0f;

private:
    static constexpr int surfaceCount = 6;

    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int surfaceIndex, Vector2 relativePosition) override;
};

}  // namespace Vessa
