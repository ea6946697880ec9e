/*
 * Lists a propeller's fields after those of its turning and passes its blade count, blade length
 * and hub size to the skin's SkinPropeller, when there is one.
 */
#include "gameplay/obstacles/skinned/SkinablePropeller.h"

#include "gameplay/obstacles/skinned/SkinPropeller.h"

namespace Vessa {

REGISTER_COMPONENT(SkinablePropeller);

void SkinablePropeller::Describe(Engine::Fields& fields) {
    DescribeTurning(fields);
    DescribeSkin(fields);
    fields("bladesCount", bladesCount)("length", length)("hubSize", hubSize);
}

void SkinablePropeller::FitSkin(Engine::SceneObject& loadedSkin) {
    if (const auto view = loadedSkin.GetComponent<SkinPropeller>()) view->SetSize(bladesCount, length, hubSize);
}

}  // namespace Vessa
