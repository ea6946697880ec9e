/*
 * Adds a choice between two head colliders to the shared turning motion. ChooseHeadCollider
 * enables one and disables the other by useCylinderCollider, and runs again wherever the collider
 * states may have changed.
 */
#include "gameplay/obstacles/turners/Hammer.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(Hammer);

void Hammer::Describe(Engine::Fields& fields) {
    TurningObject::Describe(fields);
    fields("useCylinderCollider", useCylinderCollider)("colliderCapsule", colliderCapsule)(
        "colliderCylinder", colliderCylinder)("theRenderer", theRenderer);
}

void Hammer::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(theRenderer, theme.hammer);
}

void Hammer::Init() {
    TurningObject::Init();
    ChooseHeadCollider();
}

void Hammer::OnLevelEnablePhysics(bool state) {
    TurningObject::OnLevelEnablePhysics(state);
    // The base call switches the whole `colliders` list, so the choice is made again after it.
    // With physics off it is skipped, as it would turn one of them back on.
    if (state) ChooseHeadCollider();
}

void Hammer::OnLevelReset() {
    // The first reset may come before any other hook, so the setup is made sure of here.
    EnsureInit();
    ChooseHeadCollider();
    TurningObject::OnLevelReset();
}

void Hammer::ChooseHeadCollider() {
    if (colliderCapsule) colliderCapsule->SetEnabled(!useCylinderCollider);
    if (colliderCylinder) colliderCylinder->SetEnabled(useCylinderCollider);
}

}  // namespace Vessa
