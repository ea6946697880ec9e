/*
 * Saves the spike's fields and gives its path a default segment of its own.
 */
#include "gameplay/authoring/items/skinned/LevelSkinableSpike.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinableSpike);

LevelSkinableSpike::LevelSkinableSpike()
    : SkinablePathItem({"Skinable Spike", nodeRezolution, "LevelSkinableSpike->RefreshPath: "}) {
    // Drops the segments the path came with, so that just the one added next remains.
    path.backbones.clear();
    AddPathSegment();
}

void LevelSkinableSpike::Describe(Engine::Fields& fields) {
    LevelItem::Describe(fields);
    DescribePath(fields);
}

void LevelSkinableSpike::AddPathSegment() {
    path.AddPathSegment();
    // Scales the new segment alone; earlier ones keep their own zScale.
    path.backbones.back().zScale = 1.0f;
}

}  // namespace Vessa
