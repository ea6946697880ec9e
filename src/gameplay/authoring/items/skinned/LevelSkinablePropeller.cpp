/*
 * Saves the propeller's fields, copies its dimensions into the part and clears a stray child
 * before the shared refresh.
 */
#include "gameplay/authoring/items/skinned/LevelSkinablePropeller.h"

namespace Vessa {

REGISTER_COMPONENT(LevelSkinablePropeller);

LevelSkinablePropeller::LevelSkinablePropeller() : SkinableTurningItem("SkinablePropeller", "Skinable Propeller") {
    rotationAngle = 15.0f;
    schedule.startT = 0.5f;
}

void LevelSkinablePropeller::Describe(Engine::Fields& fields) {
    TurningItem::Describe(fields);
    DescribeSkin(fields);
    fields("length", length)("hubSize", hubSize)("bladesCount", bladesCount);
    DescribeTurning(fields);
}

void LevelSkinablePropeller::CopySizes(SkinablePropeller& part) const {
    part.bladesCount = bladesCount;
    part.length = length;
    part.hubSize = hubSize;
}

OrientedPoint LevelSkinablePropeller::GetLocalSurfacePoint(int, Vector2) {
    // Any surface index and relative position give this one pose at the item's origin.
    return {Math::zero, Math::LookRotation(Math::up, Math::forward)};
}

void LevelSkinablePropeller::RefreshShape() {
    // A stray object beside the level object goes.
    const auto& children = GetTransform().Children();
    if (children.size() > 1) {
        const std::string_view levelObject = LevelObject().Name();
        // Two are enough to look at: they cannot both be the level object, so one of them is a
        // stray unless it bears the same name.
        for (size_t i = 0; i < 2; ++i) {
            if (children[i]->Object().Name() != levelObject) {
                Engine::DestroyImmediate(children[i]->Object());
                // Destroying a child can change the list being walked, so at most one goes per
                // refresh; of two strays, the second waits for the next.
                break;
            }
        }
    }
    SkinableTurningItem::RefreshShape();
}

}  // namespace Vessa
