/*
 * Gives skins a shared way to reset their root's pose and to remove parts in play or edit mode.
 */
#include "gameplay/obstacles/skinned/SkinView.h"

#include "engine/scene/Scene.h"

namespace Vessa {

void SkinView::ResetPose(const Vector3& scale) {
    auto& transform = GetTransform();
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalRotation(Math::identity);
    transform.SetLocalScale(scale);
}

void SkinView::Discard(Engine::SceneObject& object) {
    if (Engine::Scene::IsPlaying()) {
        // Hidden first, since the object would otherwise still show until the frame ends.
        object.SetActive(false);
        Engine::Destroy(object);
    } else {
        Engine::DestroyImmediate(object);
    }
}

}  // namespace Vessa
