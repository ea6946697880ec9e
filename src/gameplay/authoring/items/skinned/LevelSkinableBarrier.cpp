/*
 * Saves the barrier's fields and copies its dimensions into the part, for the preview and the bake
 * alike.
 */
#include "gameplay/authoring/items/skinned/LevelSkinableBarrier.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinableBarrier);

LevelSkinableBarrier::LevelSkinableBarrier() : SkinableTurningItem("Skinable Barrier", "Skinable Barrier") {
    rotationAngle = 90.0f;
    // With these defaults StartAngle gives 90 * 0 = 0 degrees; a startT of 0.5 would give 45.
    schedule.startT = 0.0f;
}

void LevelSkinableBarrier::Describe(Engine::Fields& fields) {
    TurningItem::Describe(fields);
    DescribeSkin(fields);
    fields("length", length)("scale", scale);
    DescribeTurning(fields);
}

void LevelSkinableBarrier::CopySizes(SkinableBarrier& part) const {
    part.length = length;
    part.scale = scale;
}

}  // namespace Vessa
