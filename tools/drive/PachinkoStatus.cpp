// Status fields of the pachinko game: the stored game's balls, piggy coins and games, and whether its screen is up.

#include "RunningGame.h"
#include "Status.h"
#include "flow/finish/UIPachinko.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "progress/economy/PachinkoUserData.h"

namespace Drive {
namespace {

using Engine::Json;

template <int Vessa::PachinkoUserData::*field>
Json FromPachinko() {
    return Vessa::PachinkoUserData::GetInstance().*field;
}

const bool addedFields = AddStatusFields({
    {"piggyBalls", FromPachinko<&Vessa::PachinkoUserData::ballsDropped>},
    {"piggyCoins", FromPachinko<&Vessa::PachinkoUserData::piggyCoins>},
    {"piggyGames", FromPachinko<&Vessa::PachinkoUserData::gamesPlayed>},
    {"pachinko",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->ui && shared->ui->uiPachinko && shared->ui->uiPachinko->isVisible;
     }},
});

}  // namespace
}  // namespace Drive
