#pragma once

// A wall across the road in one of the level's looks, `size` wide and standing at the item's origin.

#include "gameplay/authoring/items/skinned/SkinableStaticItem.h"
#include "gameplay/obstacles/skinned/SkinableWall.h"

namespace Vessa {

class LevelSkinableWall final : public SkinableStaticItem<SkinableWall> {
public:
    LevelSkinableWall() : SkinableStaticItem("Skinable Wall") {}
    void Describe(Engine::Fields& fields) override;

private:
    std::vector<Engine::Ref<SkinableWall>>& ListOf(Level& level) const override { return level.skinableWalls; }
};

}  // namespace Vessa
