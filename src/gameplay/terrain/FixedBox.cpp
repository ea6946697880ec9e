/*
 * Gives a fixed block its themed look and switches its collider along with the level's physics.
 */
#include "gameplay/terrain/FixedBox.h"

#include "engine/physics/Collider.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(FixedBox);

void FixedBox::Describe(Engine::Fields& fields) {
    ThemedPiece::Describe(fields);
    fields("theCollider", theCollider);
}

void FixedBox::OnLevelThemeChanged(const LevelTheme& theme) {
    Dress(FindRenderer(), theme.fixedBox);
}

void FixedBox::OnLevelEnablePhysics(bool state) {
    // The collider is used without a check, so `theCollider` must be set before this call.
    theCollider->SetEnabled(state);
}

}  // namespace Vessa
