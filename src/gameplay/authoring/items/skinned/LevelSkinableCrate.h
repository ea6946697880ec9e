#pragma once

// Furniture or the like in one of the level's looks, standing on the road at the item's origin: the largest of the
// look that fits `size` (width, height). While it is edited, `showSizeGuide` shows that rectangle.

#include "gameplay/authoring/items/skinned/SkinableStaticItem.h"
#include "gameplay/obstacles/skinned/SkinableCrate.h"

namespace Vessa {

class LevelSkinableCrate final : public SkinableStaticItem<SkinableCrate> {
public:
    LevelSkinableCrate() : SkinableStaticItem("Skinable Crate") {}
    void Describe(Engine::Fields& fields) override;

    bool showSizeGuide = false;

private:
    std::vector<Engine::Ref<SkinableCrate>>& ListOf(Level& level) const override { return level.skinableCrates; }
    void RefreshShape() override;
    void Bake() override;
    /// The level object's child "DebugSizeMarker", made if it is missing.
    Engine::SceneObject& SizeMarker();
};

}  // namespace Vessa
