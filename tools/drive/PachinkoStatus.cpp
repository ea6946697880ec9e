// Status fields of the games after a finish: the lockers open on the screen, the lockers' games, the pachinko's balls,
// piggy coins and games, and whether their screens are up.

#include "RunningGame.h"
#include "Status.h"
#include "flow/finish/UIMatchThree.h"
#include "flow/finish/UIMatchThreeLocker.h"
#include "flow/finish/UIPachinko.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "progress/economy/MatchThreeUserData.h"
#include "progress/economy/PachinkoUserData.h"

namespace Drive {
namespace {

using Engine::Json;

// The member pointer is a template argument, so each field yields a plain function without
// parameters, as the table below needs, and one body serves all three counters.
template <int Vessa::PachinkoUserData::*field>
Json FromPachinko() {
    return Vessa::PachinkoUserData::GetInstance().*field;
}

// Entries that reach through the shared data test each link before following it, so a status asked
// for before the screens exist gets 0 or false.
const bool addedFields = AddStatusFields({
    {"piggyBalls", FromPachinko<&Vessa::PachinkoUserData::ballsDropped>},
    {"piggyCoins", FromPachinko<&Vessa::PachinkoUserData::piggyCoins>},
    {"piggyGames", FromPachinko<&Vessa::PachinkoUserData::gamesPlayed>},
    {"lockersOpen",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         if (!shared || !shared->ui || !shared->ui->uiMatchThree) return 0;
         int open = 0;
         for (int i = 0; i < Vessa::UIMatchThree::lockersCount; ++i) {
             // A locker may be missing at an index, and it then counts as not open.
             const auto locker = shared->ui->uiMatchThree->Locker(i);
             open += locker && locker->IsUnlocked() ? 1 : 0;
         }
         return open;
     }},
    {"lockersGames", []() -> Json { return Vessa::MatchThreeUserData::GetInstance().gamesPlayed; }},
    {"lockers",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         // The chain stops at the first null link, and the whole expression is a bool: without the
         // screen the answer is false, the same as for a hidden one.
         return shared && shared->ui && shared->ui->uiMatchThree && shared->ui->uiMatchThree->isVisible;
     }},
    {"pachinko",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->ui && shared->ui->uiPachinko && shared->ui->uiPachinko->isVisible;
     }},
});

}  // namespace
}  // namespace Drive
