#include "gameplay/authoring/items/pickups/LevelCoinChest.h"

#include "engine/physics/Collider.h"
#include "gameplay/pickups/CoinChestTarget.h"

namespace Vessa {

REGISTER_COMPONENT(LevelCoinChest);

void LevelCoinChest::Bake() {
    // Its trigger waits for the level to switch its physics on.
    CoinChestTarget& target = Link<CoinChestTarget>(HandOver());
    if (target.triggerCollider) target.triggerCollider->SetEnabled(false);
}

}  // namespace Vessa
