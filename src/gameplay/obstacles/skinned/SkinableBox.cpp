/*
 * Lists a box's fields and passes its size to the loaded skin's view; a skin without a SkinBox is
 * left unfitted.
 */
#include "gameplay/obstacles/skinned/SkinableBox.h"

#include "gameplay/obstacles/skinned/SkinBox.h"

namespace Vessa {

REGISTER_COMPONENT(SkinableBox);

void SkinableBox::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    DescribeSkin(fields);
    fields("size", size);
}

void SkinableBox::FitSkin(Engine::SceneObject& loadedSkin) {
    if (const auto view = loadedSkin.GetComponent<SkinBox>()) view->SetSize(size);
}

}  // namespace Vessa
