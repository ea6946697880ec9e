#pragma once

// Blades in one of the level's looks that sweep over the road about a hub at the item's origin, turning about the
// item's up axis. Put it on the road with its up along the road's (`frame=road`).

#include "gameplay/authoring/items/skinned/SkinableTurningItem.h"
#include "gameplay/obstacles/skinned/SkinablePropeller.h"

namespace Vessa {

class LevelSkinablePropeller final : public SkinableTurningItem<SkinablePropeller> {
public:
    LevelSkinablePropeller();
    void Describe(Engine::Fields& fields) override;

    float length = 2.0f;
    float hubSize = 1.0f;
    int bladesCount = 1;

private:
    void CopySizes(SkinablePropeller& part) const override;
    std::vector<Engine::Ref<SkinablePropeller>>& ListOf(Level& level) const override {
        return level.skinablePropellers;
    }
    /// Its forward is the item's up, and its up the item's forward.
    OrientedPoint GetLocalSurfacePoint(int, Vector2) override;
    void RefreshShape() override;
};

}  // namespace Vessa
