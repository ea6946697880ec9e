/*
 * Hands the crate's own size to the skin it wears, and leaves a skin without a SkinCrate as it is.
 */
#include "gameplay/level/skinables/SkinableCrate.h"

#include "gameplay/level/skinables/SkinCrate.h"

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
