/*
 * Builds a world rotation from the parent's up with its height dropped: (0.6, 0.8, 0) gives (0.6,
 * 0, 0).
 */
#include "gameplay/environment/scenery/AlignForwardToWorldUp.h"

#include "engine/scene/Scene.h"

namespace Vessa {

REGISTER_COMPONENT(AlignForwardToWorldUp);

void AlignForwardToWorldUp::Update() {
    Engine::Transform& transform = GetTransform();
    const Vector3 parentUp = transform.Parent() ? transform.Parent()->Up() : Math::up;
    transform.SetRotation(Math::LookRotation(Math::up, {parentUp.x, 0.0f, parentUp.z}));
    // Removes the component, not the object.
    if (Engine::Scene::IsPlaying()) Engine::Destroy(*this);
}

}  // namespace Vessa
