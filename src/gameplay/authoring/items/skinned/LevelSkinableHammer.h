#pragma once

// A hammer in one of the level's looks, hanging from its hinge at the item's origin and swinging about the item's up
// axis. Put it above the road with its -z down: the head's far side hangs `lenght` below the hinge.

#include "gameplay/authoring/items/skinned/SkinableTurningItem.h"
#include "gameplay/obstacles/skinned/SkinableHammer.h"

namespace Vessa {

class LevelSkinableHammer final : public SkinableTurningItem<SkinableHammer> {
public:
    LevelSkinableHammer();
    void Describe(Engine::Fields& fields) override;

    float lenght = 2.0f;
    float headSize = 1.0f;

private:
    void CopySizes(SkinableHammer& part) const override;
    std::vector<Engine::Ref<SkinableHammer>>& ListOf(Level& level) const override { return level.skinableHammers; }
};

}  // namespace Vessa
