/*
 * Opens or shuts a chest to match its collected state and switches the trigger to suit.
 */
#include "gameplay/pickups/CoinChestTarget.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/pickups/CoinChest.h"

namespace Vessa {

REGISTER_COMPONENT(CoinChestTarget);

void CoinChestTarget::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("coinChest", coinChest);
}

void CoinChestTarget::SetCollected(bool state) {
    isCollected = state;
    // Switches the trigger's object, not the collider, so OnLevelEnablePhysics can't bring back
    // the trigger of an opened chest.
    if (triggerCollider) triggerCollider->Object().SetActive(!state);
    if (!coinChest) return;
    state ? coinChest->Open() : coinChest->Close();
}

void CoinChestTarget::OnLevelEnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

}  // namespace Vessa
