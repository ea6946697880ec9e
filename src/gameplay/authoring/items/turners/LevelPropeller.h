#pragma once

// A propeller: a hub round the item's y axis with blades spread round it, hung from the middle of the hub's top end,
// that turns about that axis. With `frame=road` it stands on the road and sweeps it.

#include "gameplay/authoring/items/turners/TurningItem.h"

namespace Vessa {

class LevelPropeller final : public TurningItem {
public:
    LevelPropeller();

    void Describe(Engine::Fields& fields) override;
    int GetSurfacesCount() const override { return 1; }

    float length = 1.0f;  // of the hub and the blades, along the axis
    float hubDiameter = 1.0f;
    int hubResolutionRenderer = 24;
    int hubResolutionCollider = 12;
    int bladeCount = 1;
    float bladeWidth = 1.0f;
    float bladeLength = 3.0f;

private:
    void RefreshShape() override;
    void Bake() override;
    OrientedPoint GetLocalSurfacePoint(int, Vector2) override { return {{0.0f, length * 0.5f, 0.0f}, Math::identity}; }

    /// The blade objects under the hub, as many as `bladeCount`; when there are too many the first ones go.
    std::vector<Engine::Ref<Engine::SceneObject>> Blades(Engine::SceneObject& hub);
};

}  // namespace Vessa
