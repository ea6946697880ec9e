#pragma once

// A bar in one of the level's looks that swings out from its pivot at the item's origin about the item's up axis, to
// `rotationAngle` and back. Put it beside the road, its bar's middle about `scale` above it.

#include "gameplay/authoring/items/skinned/SkinableTurningItem.h"
#include "gameplay/obstacles/skinned/SkinableBarrier.h"

namespace Vessa {

class LevelSkinableBarrier final : public SkinableTurningItem<SkinableBarrier> {
public:
    LevelSkinableBarrier();
    void Describe(Engine::Fields& fields) override;

    float length = 2.0f;
    float scale = 1.0f;

private:
    void CopySizes(SkinableBarrier& part) const override;
    float StartAngle() const override { return rotationAngle * Math::Clamp01(schedule.startT); }
    std::vector<Engine::Ref<SkinableBarrier>>& ListOf(Level& level) const override { return level.skinableBarriers; }
};

}  // namespace Vessa
