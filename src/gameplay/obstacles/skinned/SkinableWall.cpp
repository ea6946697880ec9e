/*
 * Lists a wall's fields and passes its width to the skin's SkinWall, whose virtual SetSize lets
 * each kind stretch its own way.
 */
#include "gameplay/obstacles/skinned/SkinableWall.h"

#include "gameplay/obstacles/skinned/SkinWall.h"

namespace Vessa {

REGISTER_COMPONENT(SkinableWall);

void SkinableWall::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    DescribeSkin(fields);
    fields("size", size);
}

void SkinableWall::FitSkin(Engine::SceneObject& loadedSkin) {
    if (const auto view = loadedSkin.GetComponent<SkinWall>()) view->SetSize(size);
}

}  // namespace Vessa
