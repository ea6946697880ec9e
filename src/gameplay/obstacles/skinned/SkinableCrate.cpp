/*
 * Lists a crate's fields and passes its width and height to the loaded skin's view; a skin without
 * a SkinCrate is left unfitted.
 */
#include "gameplay/obstacles/skinned/SkinableCrate.h"

#include "gameplay/obstacles/skinned/SkinCrate.h"

namespace Vessa {

REGISTER_COMPONENT(SkinableCrate);

void SkinableCrate::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    DescribeSkin(fields);
    fields("size", size);
}

void SkinableCrate::FitSkin(Engine::SceneObject& loadedSkin) {
    if (const auto view = loadedSkin.GetComponent<SkinCrate>()) view->SetSize(size);
}

}  // namespace Vessa
