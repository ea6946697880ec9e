#pragma once

// A box in one of the level's looks, standing on the road at the item's origin.

#include "gameplay/authoring/items/skinned/SkinableStaticItem.h"
#include "gameplay/obstacles/skinned/SkinableBox.h"

namespace Vessa {

class LevelSkinableBox final : public SkinableStaticItem<SkinableBox> {
public:
    LevelSkinableBox() : SkinableStaticItem("Skinable Box") {}
    void Describe(Engine::Fields& fields) override;

private:
    std::vector<Engine::Ref<SkinableBox>>& ListOf(Level& level) const override { return level.skinableBoxes; }
};

}  // namespace Vessa
