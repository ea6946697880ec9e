#include "flow/home/HomePopupChain.h"

#include "flow/home/ScreenRateUs.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/Economy.h"

namespace Vessa {

bool HomePopupChain::Run(bool cameFromGame) {
    // TODO(feature): in this order before the rating: the worlds' new season, the daily trials' milestone, a ball
    // just unlocked, joining and the rewards of the season and of the road trip, card packs to open and completed
    // missions
    if (TryRateUs(cameFromGame)) return true;
    TryGarageHelp(cameFromGame);
    return false;
}

bool HomePopupChain::TryRateUs(bool cameFromGame) {
    if (!cameFromGame || shared.economy->GetLastUnlockedLevel() < rateUsLevel || UserPrefs::GetBool(ppKeyRateUs)) {
        return false;
    }
    ScreenRateUs& screen = *shared.ui->screenRateUs;
    screen.Show(false);
    screen.SetActions({*this, &HomePopupChain::OnRateUsSubmit});
    UserPrefs::SetBool(ppKeyRateUs, true);
    return true;
}

void HomePopupChain::OnRateUsSubmit(int ratedStars) {
    constexpr int happyPlayer = 4;
    shared.ui->screenRateUs->Hide(false);
    // The desktop has no store to rate the game in.
    if (ratedStars > happyPlayer) Engine::Log::Info("request for review: no review service on this platform");
}

void HomePopupChain::TryGarageHelp(bool /*cameFromGame*/) {
    shared.showingGarageHelp = false;
    // TODO(feature): the help bubble at the garage's tab, after levels 10 and 20, for a player who can buy a ball
}

}  // namespace Vessa
