#include "gameplay/authoring/items/pickups/LevelCoinChest.h"

#include "gameplay/pickups/CoinChestTarget.h"

namespace Vessa {

REGISTER_COMPONENT(LevelCoinChest);

void LevelCoinChest::Bake() {
    Link<CoinChestTarget>(HandOver()).Object().SetName("CoinChest");
}

}  // namespace Vessa
