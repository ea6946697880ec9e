/*
 * Saves the hammer's fields and copies its dimensions into the part, for the preview and the bake
 * alike.
 */
#include "gameplay/authoring/items/skinned/LevelSkinableHammer.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinableHammer);

LevelSkinableHammer::LevelSkinableHammer() : SkinableTurningItem("Skinable Hammer", "Skinable Hammer") {
    rotationAngle = 15.0f;
    // StartAngle is not overridden for this kind, so the preview stands at what PreviewAngle
    // gives.
    schedule.startT = 0.5f;
}

void LevelSkinableHammer::Describe(Engine::Fields& fields) {
    TurningItem::Describe(fields);
    DescribeSkin(fields);
    fields("lenght", lenght)("headSize", headSize);
    DescribeTurning(fields);
}

void LevelSkinableHammer::CopySizes(SkinableHammer& part) const {
    part.lenght = lenght;
    part.headSize = headSize;
}

}  // namespace Vessa
