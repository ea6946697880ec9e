/*
 * Sets up a slider's path before its locked skin, and passes its size to the skin's view.
 */
#include "gameplay/obstacles/skinned/SkinableSlider.h"

#include "gameplay/obstacles/skinned/SkinSlider.h"

namespace Vessa {

REGISTER_COMPONENT(SkinableSlider);

void SkinableSlider::Describe(Engine::Fields& fields) {
    DescribePath(fields);
    DescribeSkin(fields);
    fields("size", size);
}

// This override replaces the follower's own set-up, so it must call that itself.
void SkinableSlider::OnLevelInit() {
    PathFollower::OnLevelInit();
    OnLevelInitSkin();
}

void SkinableSlider::FitSkin(Engine::SceneObject& loadedSkin) {
    if (const auto view = loadedSkin.GetComponent<SkinSlider>()) view->SetSize(size);
}

}  // namespace Vessa
