/*
 * Picks at most one window or redirect for an entry to home. Run tries the steps in a fixed order
 * of priority and stops at the first that answers true; a step checks and acts in the same call,
 * so asking it is not free of effects. Some steps open a window and go on in its callbacks, others
 * only set a StateMenu flag that home acts on later. Stored marks and levels keep some of them
 * from repeating.
 */
#include "flow/home/HomePopupChain.h"

#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/ScreenRateUs.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/roadtrip/MediatorRoadTrip.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/season/MediatorSeasonScreenDetails.h"
#include "flow/season/MediatorSeasonScreenRewards.h"
#include "flow/worlds/MediatorWorldsCollection.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/Economy.h"
#include "progress/missions/MissionsManager.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/publisher/HalcynController.h"

namespace Vessa {

bool HomePopupChain::Run(bool cameFromGame) {
    if (TryWorldsNewSeason()) return true;
    if (TryDailyTrialsMilestone()) return true;
    if (TryJustUnlockedSphere()) return true;
    if (TrySeasonJoin()) return true;
    if (TrySeasonRewards()) return true;
    if (TryRoadTripRewards()) return true;
    if (TryRoadTripJoin()) return true;
    if (TryWorldsPacks(cameFromGame)) return true;
    if (TryMissionsComplete()) return true;
    if (TryRateUs(cameFromGame)) return true;
    // The help bubble does not count as a popup, so home still gets false after it. When an
    // earlier step wins, this is not reached and showingGarageHelp keeps its old value.
    TryGarageHelp(cameFromGame);
    return false;
}

bool HomePopupChain::TryWorldsNewSeason() {
    if (shared.worldsManager->IsSeasonPresented() ||
        shared.economy->GetLastUnlockedLevel() <= StateMenu::worldsButtonStartLevel) {
        return false;
    }
    // Both statics are written before goToWorlds, so that they hold this entry's reason by the
    // time the worlds' window can read them.
    MediatorWorldsCollection::worldsTrigger = EventVocabulary::Trigger::endOfCoreGame;
    MediatorWorldsCollection::windowSource = "NewSeason";
    goToWorlds();
    return true;
}

bool HomePopupChain::TryWorldsPacks(bool cameFromGame) {
    if (!cameFromGame || shared.worldsManager->GetUnopenedPacksCount() <= 0) return false;
    MediatorWorldsCollection::worldsTrigger = EventVocabulary::Trigger::endOfCoreGame;
    MediatorWorldsCollection::windowSource = "PackOpen";
    goToWorlds();
    return true;
}

// A milestone of the daily trials is collected on their tab, which home opens later on the same entry.
bool HomePopupChain::TryDailyTrialsMilestone() {
    constexpr int trialsFrom = 4;
    if (HalcynController::GetDailyTrialsRetest() < trialsFrom || !shared.economy->CanCompleteCurrentGMMilestone())
        return false;
    StateMenu::autoOpenCards = true;
    return true;
}

// A ball won away from the garage is revealed there: home opens the garage's tab later on the same entry.
bool HomePopupChain::TryJustUnlockedSphere() {
    Economy& economy = *shared.economy;
    const bool asked = StateMenu::autoOpenTournaments || StateMenu::autoOpenCards || StateMenu::autoOpenShop ||
                       StateMenu::autoOpenBalls;
    const VessaSphereModels unlocked = economy.GetJustUnlockedSphere();
    // The ball must also be the selected one; a tab already asked for, the garage's included, is
    // left alone.
    if (asked || unlocked == VessaSphereModels::none || unlocked != economy.GetSelectedSphere()) return false;
    StateMenu::autoOpenBalls = true;
    return true;
}

bool HomePopupChain::TrySeasonJoin() {
    Economy& economy = *shared.economy;
    // Season_JoinUser both joins and answers, so a true here is used up: the window has to be
    // opened in this same call.
    if (!economy.Season_JoinUser()) return false;
    UserPrefs::SetDate(ppKeySeasonDetailsLastOpened, Engine::Clock::UtcNow());
    MediatorSeasonScreenDetails::Create(
        shared,
        {*this,
         [this] {
             // Runs when the window reports back, so the doubler's time is read then. 30 s left
             // start a level, 0.5 s do not.
             refreshSeason();
             // "GO!" under a running doubler plays on at once.
             if (shared.economy->Season_GetDoublerRemainingTime() > Engine::TimeSpan::FromSeconds(1)) startLevel();
         }},
        MediatorSeasonScreenDetails::OpenSource::seasonStart);
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogSeasonAction(economy.GetSeason(), AnalyticsFacade::SeasonAction::Joined,
                                                economy.GetLastUnlockedLevel());
    }
    return true;
}

bool HomePopupChain::TrySeasonRewards() {
    const Economy& economy = *shared.economy;
    // A milestone kept from a season whose details are gone waits for them, and holds up nothing.
    const bool milestone = economy.Season_HasUncollectedMilestones() && SeasonDetails::CurrentSeasonDetails();
    // Season-end rewards open the window even without details; milestones need them.
    if (!milestone && !economy.Season_HasUncollectedSeasonEndRewards()) return false;
    MediatorSeasonScreenRewards::Create(shared, {*this, [this] {
                                                     refreshSeason();
                                                     Economy& wallet = *shared.economy;
                                                     // Read in the callback and not before the window
                                                     // opens, since its rewards can change both values.
                                                     // The test for none keeps two empty values from
                                                     // matching and opening the garage.
                                                     if (wallet.GetJustUnlockedSphere() != VessaSphereModels::none &&
                                                         wallet.GetJustUnlockedSphere() == wallet.GetSelectedSphere())
                                                         openGarage();
                                                 }});
    return true;
}

bool HomePopupChain::TryRoadTripRewards() {
    const Economy& economy = *shared.economy;
    if (!economy.RoadTrip_HasUncollectedMilestones() && !economy.RoadTrip_HasUncollectedEndRewards()) return false;
    // The first action only refreshes home; the second goes to the garage to take the trip's
    // glasses off.
    MediatorRoadTripScreenRewards::Create(shared, {*this, [this] { refreshSeason(); }},
                                          {*this, [this] { goToGarageGlassesOff(); }});
    return true;
}

bool HomePopupChain::TryRoadTripJoin() {
    Economy& economy = *shared.economy;
    if (!economy.RoadTrip_JoinUser()) return false;
    UserPrefs::SetDate(ppKeyRoadTripDetailsLastOpened, Engine::Clock::UtcNow());
    MediatorRoadTripScreenDetails::Create(
        shared,
        {*this,
         [this] {
             refreshSeason();
             if (shared.economy->RoadTrip_GetDoublerRemainingTime() > Engine::TimeSpan::FromSeconds(1)) startLevel();
         }},
        false);
    RetiredAnalytics::LogRoadTripAction(RetiredAnalytics::RoadTripAction::Joined, economy.GetLastUnlockedLevel());
    return true;
}

// A whole set done opens the missions' window, once at each level at most.
bool HomePopupChain::TryMissionsComplete() {
    constexpr int missionsRemoteValue = 1;
    const int level = shared.economy->GetLastUnlockedLevel();
    const MissionsManager* const missions = shared.missionsManager;
    // The stored level is that of the last opening: opened at level 12, the window stays away
    // until 13. A missing callback stops the step before the level is stored, so the chance is
    // kept.
    if (HalcynController::GetMissions() <= missionsRemoteValue ||
        UserPrefs::GetInt(ppKeyMissionsCompleteLevel) >= level || shared.currentProMission || !missions ||
        !onMissionsComplete) {
        return false;
    }
    if (!missions->HaveAllCompletedMissionsDaily() && !missions->HaveAllCompletedMissionsPro()) return false;
    UserPrefs::SetInt(ppKeyMissionsCompleteLevel, level);
    RetiredAnalytics::LogMissionsAction(RetiredAnalytics::MissionsAction::OpenAutoDaily, level, 0);
    onMissionsComplete();
    return true;
}

bool HomePopupChain::TryRateUs(bool cameFromGame) {
    if (!cameFromGame || shared.economy->GetLastUnlockedLevel() < rateUsLevel || UserPrefs::GetBool(ppKeyRateUs)) {
        return false;
    }
    ScreenRateUs& screen = *shared.ui->screenRateUs;
    screen.Show(false);
    screen.SetActions({*this, &HomePopupChain::OnRateUsSubmit});
    // Marked when shown, not when answered, so closing the window without a rating does not bring
    // it back.
    UserPrefs::SetBool(ppKeyRateUs, true);
    return true;
}

void HomePopupChain::OnRateUsSubmit(int ratedStars) {
    constexpr int happyPlayer = 4;
    shared.ui->screenRateUs->Hide(false);
    // The desktop has no store to rate the game in: the request for a review flow always fails, and says so.
    if (ratedStars > happyPlayer) Engine::Log::Warning("request for review failed: {}", "NoReviewService");
}

void HomePopupChain::TryGarageHelp(bool cameFromGame) {
    // Cleared before the early return, so that a bubble from an earlier entry is not still
    // reported on one that did not come from a game.
    shared.showingGarageHelp = false;
    if (!cameFromGame) return;
    Economy& economy = *shared.economy;
    const int level = economy.GetLastUnlockedLevel();
    // Shows the bubble and answers true only past the given level, when unseen and with coins
    // enough for a ball; the mark is set as it is shown.
    const auto helpOnce = [&](const StoredMarks::Flag& seen, int pastLevel) {
        if (level <= pastLevel || seen.Get() || !economy.HasCoinsForAquireSphere(false)) return false;
        seen.Set();
        shared.ui->screenHelpBubble->Show(ScreenHelpBubble::Bubble::Balls, shared.ui->homeTabBar->BallsHelpAnchor());
        shared.showingGarageHelp = true;
        return true;
    };
    // The second bubble is tried only when the first was not shown, so one entry shows one at
    // most. A player already past both levels gets them on two separate returns from a game.
    if (!helpOnce(StoredMarks::hasSeenGarageHelp10, garageHelpFirstLevel))
        helpOnce(StoredMarks::hasSeenGarageHelp20, garageHelpSecondLevel);
}

}  // namespace Vessa
