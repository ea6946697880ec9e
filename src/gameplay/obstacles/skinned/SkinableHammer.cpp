/*
 * Lists a hammer's fields after those of its turning and passes its length and head size to the
 * skin's SkinHammer, when there is one.
 */
#include "gameplay/obstacles/skinned/SkinableHammer.h"

#include "gameplay/obstacles/skinned/SkinHammer.h"

namespace Vessa {

REGISTER_COMPONENT(SkinableHammer);

void SkinableHammer::Describe(Engine::Fields& fields) {
    DescribeTurning(fields);
    DescribeSkin(fields);
    fields("lenght", lenght)("headSize", headSize);
}

void SkinableHammer::FitSkin(Engine::SceneObject& loadedSkin) {
    if (const auto view = loadedSkin.GetComponent<SkinHammer>()) view->SetSize(lenght, headSize);
}

}  // namespace Vessa
