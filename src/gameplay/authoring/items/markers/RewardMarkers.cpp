#include "gameplay/authoring/items/markers/RewardMarkers.h"

#include "gameplay/level/Level.h"

namespace Vessa {

REGISTER_COMPONENT(LevelCoinPot);
REGISTER_COMPONENT(LevelSlotMachine);
REGISTER_COMPONENT(LevelPickGameCards);
REGISTER_COMPONENT(LevelRVTicket);
REGISTER_COMPONENT(LevelWorldsCardsPack);

// Each bake writes the marker's own pose, in the world; the level reads it as its own frame, as a level is authored
// at the origin.

void LevelCoinPot::Bake() {
    GetLevel().hasCoinPotLocation = true;
    GetLevel().coinPotLocation = WorldPose();
}

void LevelSlotMachine::Bake() {
    GetLevel().hasSlotMachineLocation = true;
    GetLevel().slotMachineLocation = WorldPose();
}

void LevelPickGameCards::Bake() {
    GetLevel().hasPickGameCardsLocation = true;
    GetLevel().pickGameCardsLocation = WorldPose();
}

void LevelRVTicket::Bake() {
    GetLevel().hasRVTicketLocation = true;
    GetLevel().rvTicketLocation = WorldPose();
}

void LevelWorldsCardsPack::Bake() {
    GetLevel().hasWorldCardsPackLocation = true;
    GetLevel().worldsCardsPackLocation = WorldPose();
}

}  // namespace Vessa
