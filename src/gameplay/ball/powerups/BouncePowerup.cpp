#include "gameplay/ball/powerups/BouncePowerup.h"

#include "engine/physics/Collider.h"

namespace Vessa {

REGISTER_COMPONENT(BouncePowerup);

void BouncePowerup::Describe(Engine::Fields& fields) {
    fields("bounciness", bounciness);
}

void BouncePowerup::OnActivate() {
    // The ball's own copy of its material, so that no other collider changes.
    Engine::PhysicsMaterial& material = GetComponent<Engine::Collider>()->OwnMaterial();
    oldBounceValue = material.bounciness;
    material.bounciness = bounciness;
}

void BouncePowerup::OnDeactivate() {
    if (const auto collider = GetComponent<Engine::Collider>()) collider->OwnMaterial().bounciness = oldBounceValue;
}

}  // namespace Vessa
