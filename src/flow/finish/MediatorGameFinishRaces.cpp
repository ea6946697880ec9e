/*
 * Ends a tournament race: it stops the run, works out the reward for the place, shows one of two
 * result windows and pays when the player leaves. Rewards first gather in the earned sums and are
 * stored as due; the economy's coins, tickets and stars change only in Continue, which then clears
 * the due record. StoredMarks::newRaces picks the window: the plain result, or the leaderboard on
 * which the player also climbs. Claiming the multiplier adds the reward a second time and, on the
 * leaderboard, draws a second climb. Both windows leave through ScreenFinishRacesLeaderboardOver,
 * whose leaving flag lets Continue run once.
 */
#include "flow/finish/MediatorGameFinishRaces.h"

#include <algorithm>
#include <numeric>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/ScreenRacesFinish.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/races/MediatorRaces.h"
#include "flow/races/ScreenFinishRacesLeaderboard.h"
#include "flow/settings/MediatorPlayerNameChange.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/labels/PlayerNameSphereDisplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereViewRingsMaster.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/RaceResultDue.h"
#include "progress/economy/TournamentRules.h"
#include "services/ads/AdController.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/framework/Overlay.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;
namespace Rules = TournamentRules;

}  // namespace

Engine::Ref<MediatorGameFinishRaces> MediatorGameFinishRaces::Create(SharedData& shared, int raceFinishPlace,
                                                                     std::array<float, 2> opponentsScoreMinMax,
                                                                     Engine::Action<> onContinue) {
    return Open<MediatorGameFinishRaces>(shared, raceFinishPlace, opponentsScoreMinMax, std::move(onContinue));
}

void MediatorGameFinishRaces::Init(int place, std::array<float, 2> scoreMinMax, Engine::Action<> onContinue) {
    if (Telvane::SessionManager* session = Telvane::SessionManager::Instance())
        session->SetSessionStatus(Telvane::GameSessionStatus::LevelFinish);
    // The place and the score range are kept before PauseRun, because the reward, the order of
    // racers and the race score are worked out from them in later callbacks.
    raceFinishPlace = place;
    opponentsScoreMinMax = scoreMinMax;
    OnContinue = std::move(onContinue);
    // Input stays off until the board is asked for.
    shared.ui->overlay->Show(Color::clear);
    shared.economy->PauseRun(true, {*this, [this](bool) { OnEconomyRunPaused(); }});
}

void MediatorGameFinishRaces::OnEconomyRunPaused() {
    // The run time is added to what the record already holds, so time gathered earlier in it is
    // kept.
    if (shared.currGameplayData) shared.currGameplayData->runTime += shared.economy->GetRunTime();
    if (shared.gameplay) shared.gameplay->SetInteractable(false);
    SphereSoundController::pitchScale() = 1.0f;
    if (shared.soundController) shared.soundController->OnFinishReached();
    // The run is finished only after finishWait, and the reward is decided after that, in
    // OnEconomyRunFinished.
    Engine::DelayedCall(*this, finishWait, [this] {
        shared.economy->FinishRun({*this, &MediatorGameFinishRaces::OnEconomyRunFinished});
    });
}

// Decides the reward, gathers it in the earned sums, opens the window and stores what is due. The
// sums are filled before the window is requested, because its shown handler counts the displays up
// to them.
void MediatorGameFinishRaces::OnEconomyRunFinished() {
    const Rules::RaceReward reward = Rules::RaceRewardFor(raceFinishPlace);
    rewardCoins = reward.coins;
    rewardTickets = reward.tickets;
    rewardStars = reward.stars;
    UI& ui = *shared.ui;
    Economy& economy = *shared.economy;
    ui.displayKeys->Show(false);
    ui.displayKeys->SetNumberOfStars(economy.GetKeys());
    ui.displayCoins->Show(false);
    ui.SetActiveDisplayRVTickets(true, economy.GetRVTickets(), false);
    EarnRewards();
    // The collect sums keep the plain reward apart from the multiplied part for the resource
    // report. With a reward of 100 coins they hold 100; after a claim earnedCoins is 200,
    // earnedCoinsRewarded 100, and this sum still 100.
    earnedCoinsCollect += rewardCoins;
    earnedTicketsCollect += rewardTickets;
    Telvane::AdController::Instance().ShowBanner(false);
    HideOpponentsNames();
    // The same mark decides the window here and the climbed flag in StoreDue below, so the two
    // must agree. The plain result has no climb to make, which is why it counts as climbed from
    // the start.
    if (StoredMarks::newRaces.Get()) {
        MediatorRaces::ShowIn(*ui.screenRacesFinishContainer, resultPath,
                              {*this, &MediatorGameFinishRaces::ScreenRacesFinish_OnShown});
    } else {
        MediatorRaces::ShowIn(*ui.screenFinishRacesLeaderboardContainer, boardPath,
                              {*this, &MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnShown});
    }
    ui.overlay->Hide();

    // The race score goes to the economy at once, unlike the coins, tickets and stars, which wait
    // for Continue.
    economy.AddRacesScore(Rules::RaceScore(raceFinishPlace, opponentsScoreMinMax[0], opponentsScoreMinMax[1]));
    // The star board climbs nothing here; the tournament board climbs once it shows.
    StoreDue(StoredMarks::newRaces.Get());
    AnalyticsFacade::LogRacesScore(raceFinishPlace);
    if (shared.eventAnalytics && shared.currGameplayData) {
        const SharedGameplayData& record = *shared.currGameplayData;
        shared.eventAnalytics->LogLevelFinish(GameType::TournamentRace, record.levelID, record.runTime,
                                              record.cleanRun);
    }
}

// Builds the finishing order as two parallel lists, names and spheres, with the player put in at
// the given place. The opponents are sorted among themselves first, and the place is taken as
// given, not worked out from their times. Example: A finished in 31 s, B has not finished, C
// finished in 29 s and the player is second; the result is C, player, A, B.
MediatorGameFinishRaces::Racers MediatorGameFinishRaces::RacersByFinish(const SharedData& shared, int place) {
    // The shortest of the three lists sets the count, so one index is valid in all of them.
    const std::size_t count =
        std::min({shared.opponentsNames.size(), shared.opponentsSpheres.size(), shared.opponentsVessaTargets.size()});
    // Indices are sorted in place of the lists themselves, so that each name stays with its
    // sphere.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::stable_sort(order, [&](std::size_t first, std::size_t second) {
        const Shared::VessaTarget* const x = shared.opponentsVessaTargets[first].Get();
        const Shared::VessaTarget* const y = shared.opponentsVessaTargets[second].Get();
        // Opponents without a target go last. Two of them compare as equal, which the sort needs
        // for a consistent order, and being stable it leaves them in their original order.
        if (!x || !y) return x && !y;
        // Finishers come before the rest. Among finishers the shorter time wins; among the others,
        // the greater progress along the level.
        if (x->inRaceFinished != y->inRaceFinished) return x->inRaceFinished;
        if (x->inRaceFinished) return x->inRaceFinishTime < y->inRaceFinishTime;
        return x->levelStartToFinishProgress > y->levelStartToFinishProgress;
    });
    Racers racers;
    for (const std::size_t opponent : order) {
        racers.names.push_back(shared.opponentsNames[opponent]);
        racers.spheres.push_back(shared.opponentsSpheres[opponent]);
    }
    // The place counts from 1 and the index from 0. With 8 opponents, place 1 goes to the front
    // and place 9 to index 8, the end; a place outside that range is clamped to the nearer end, so
    // the insertion point stays within the list.
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(place - 1, 0, static_cast<int>(count)));
    // Name and sphere go in at the same index, or every racer after the player would be paired
    // with the wrong sphere.
    racers.names.insert(racers.names.begin() + at, shared.economy ? shared.economy->GetPlayerName() : std::string());
    racers.spheres.insert(racers.spheres.begin() + at,
                          shared.economy ? shared.economy->GetSelectedSphere() : VessaSphereModels{});
    return racers;
}

void MediatorGameFinishRaces::HideOpponentsNames() {
    for (const auto& target : shared.opponentsVessaTargets) {
        // A target may be gone or have no visual; it is passed over and the remaining names are
        // still hidden.
        if (!target || !target->visualSphereTransform) continue;
        for (const auto& name :
             target->visualSphereTransform->Object().GetComponentsInChildren<PlayerNameSphereDisplay>())
            name->Object().SetActive(false);
    }
}

// Records the whole earned sums, not the latest addition, so it can be called again after each
// change: once when the run is finished, again after the climb, and again after a claim. The
// climbed flag tells whether the tournament position has already been moved for this race.
void MediatorGameFinishRaces::StoreDue(bool climbed) {
    RaceResultDue{.coins = earnedCoins, .tickets = earnedTickets, .stars = earnedStars, .climbed = climbed}.Save();
    shared.economy->SaveWon();
}

// Adds the reward of the place once more on each call. The first call is for the race, the second
// for the claimed multiplier, so 100 coins become 200. It touches only the sums of this mediator,
// not the economy.
void MediatorGameFinishRaces::EarnRewards() {
    earnedCoins += rewardCoins;
    earnedTickets += rewardTickets;
    earnedStars += rewardStars;
}

void MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnShown() {
    UI& ui = *shared.ui;
    // The screen is looked up only now, in the container's shown callback, and kept for the later
    // handlers, which test it to tell which window is in use.
    screenFinishRacesLeaderboard = ui.screenFinishRacesLeaderboardContainer->GetScreen<ScreenFinishRacesLeaderboard>();
    if (!screenFinishRacesLeaderboard) {
        Engine::Log::Error("MediatorGameFinishRaces: the board after the race has no ScreenFinishRacesLeaderboard");
        return;
    }
    ScreenFinishRacesLeaderboard& screen = *screenFinishRacesLeaderboard;
    Economy& economy = *shared.economy;
    screen.coinParticlesSmall = ui.coinParticlesSmall;
    screen.starParticlesSmall = ui.starParticlesSmall;
    screen.Show(false);
    screen.SetActions({*this, &MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnClaim},
                      {*this, &MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnContinue},
                      {*this, &MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnExit},
                      {*this, &MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnChangePlayerName});
    const Racers racers = RacersByFinish(shared, raceFinishPlace);
    // The index of the player in the lists is the place less one, matching where RacersByFinish
    // put the player: second place is index 1.
    screen.SetDetails(racers.names, racers.spheres, raceFinishPlace - 1, rewardCoins, rewardTickets, 2,
                      {EconomySettings::racesRewardsCoins.begin(), EconomySettings::racesRewardsCoins.end()});
    // Sets the balance without the reward, so that AnimateCounters below has a start to count up
    // from.
    if (screen.ticketsDisplayTitle)
        screen.ticketsDisplayTitle->SetValue(economy.GetTickets(), EconomySettings::GetMaxTickets());
    if (screen.buttonRaceTickets) screen.buttonRaceTickets->SetValue(Rules::racePrice, 0);

    // The climb is drawn and the new position stored before anything moves on the board. The
    // animation only shows a result that already stands, so leaving early does not change it.
    const Rules::Climb climb = Rules::DrawRaceClimb(economy.GetTournamentPosition());
    economy.SetTournamentPosition(climb.newPosition);
    // The due record turns to climbed only after the position has been set; the flag must not run
    // ahead of the move it reports.
    StoreDue(true);
    AnimateCounters();

    screen.SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(), climb.shownStart,
                                 economy.GetTournamentEndTime());
    // The buttons are hidden while the player climbs, and the callback of AdvancePlayer brings
    // back claim, continue and exit. The race button is not among those it shows.
    for (const auto& button : {screen.buttonClaim, screen.buttonContinue, screen.buttonRace, screen.buttonExit})
        if (button) button->Hide(true);
    // A copy is captured by the callback, since climb is a local that is gone when the animation
    // ends.
    const int newPosition = climb.newPosition;
    screen.AdvancePlayer(newPosition, climb.shownStart, {*this, [this, newPosition] {
                                                             ScreenFinishRacesLeaderboard& board =
                                                                 *screenFinishRacesLeaderboard;
                                                             // The multiplier is offered only while there is
                                                             // still a place to climb. At position 1 just
                                                             // continue and exit appear; at position 4 the claim
                                                             // button appears too.
                                                             if (board.buttonClaim && newPosition > 1)
                                                                 board.buttonClaim->Show(false);
                                                             if (board.buttonContinue)
                                                                 board.buttonContinue->Show(false);
                                                             if (board.buttonExit) board.buttonExit->Show(false);
                                                         }});
    PrepareRewardSphere();
}

// The counterpart of the leaderboard handler for the plain result. It draws no climb and sets no
// tournament position; it lists the racers, wires claim and continue, and counts the coins up.
void MediatorGameFinishRaces::ScreenRacesFinish_OnShown() {
    UI& ui = *shared.ui;
    screenRacesFinish = ui.screenRacesFinishContainer->GetScreen<ScreenRacesFinish>();
    if (!screenRacesFinish) {
        Engine::Log::Error("MediatorGameFinishRaces: the race's result window has no ScreenRacesFinish");
        return;
    }
    ScreenRacesFinish& screen = *screenRacesFinish;
    screen.canvas = ui.canvasScreens;
    screen.Show(false);
    // The star board places the player by the stars, the next time it is shown; nothing climbs here.
    screen.SetActions({*this, &MediatorGameFinishRaces::ScreenRacesFinish_OnClaim},
                      {*this, &MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnContinue});
    const Racers racers = RacersByFinish(shared, raceFinishPlace);
    screen.SetDetails(racers.names, racers.spheres, raceFinishPlace - 1, rewardCoins, rewardTickets, 2,
                      {EconomySettings::racesRewardsCoins.begin(), EconomySettings::racesRewardsCoins.end()});
    // The reward is not in the economy yet, so the counter's target is the balance plus the earned
    // sum.
    shared.ui->displayCoins->SetValueAnimated(shared.economy->GetCoins() + earnedCoins, countUpDelay);
}

void MediatorGameFinishRaces::ScreenRacesFinish_OnClaim() {
    // The same conditions stand in the shared claim handler, but they are needed here too: without
    // them a refused tap would still stop the show animation and switch the window to its doubled
    // look.
    if (leaving || earnedCoinsRewarded > 0 || currentAdPlacement == Telvane::AdPlacement::StarsMultiplier) return;
    if (screenRacesFinish) {
        screenRacesFinish->StopShowAni();
        screenRacesFinish->Show2X();
    }
    ScreenFinishRacesLeaderboard_OnClaim();
}

// Shows the balances as they will be after Continue pays. With 500 coins held and 100 earned the
// counter goes to 600, and after a claim to 700, while the economy still holds 500.
void MediatorGameFinishRaces::AnimateCounters() {
    const Economy& economy = *shared.economy;
    shared.ui->displayCoins->SetValueAnimated(economy.GetCoins() + earnedCoins, countUpDelay);
    if (screenFinishRacesLeaderboard && screenFinishRacesLeaderboard->ticketsDisplayTitle) {
        screenFinishRacesLeaderboard->ticketsDisplayTitle->SetValueAnimated(
            economy.GetTickets() + earnedTickets, EconomySettings::GetMaxTickets(), countUpDelay);
    }
}

// Puts a ball on the board where rewardSphere stands. It is optional: without a camera, a sphere
// manager, the anchor or a view it returns and the board works without the ball. It must follow
// the lookup of the board, which it uses unchecked.
void MediatorGameFinishRaces::PrepareRewardSphere() {
    const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
    if (!camera || !shared.sphereManager || !screenFinishRacesLeaderboard->rewardSphere) return;
    // The use of the camera is held in a member, so it lasts beyond this method until
    // OnDestroyMediator releases it.
    ballCamera = CameraUse(camera);
    rewardSphereView = shared.sphereManager->GetSphereView(VessaSphereModels::RingsMaster);
    if (!rewardSphereView) return;
    if (auto* ringsMaster = dynamic_cast<VisualSphereViewRingsMaster*>(rewardSphereView.Get()))
        ringsMaster->SetRingsCount(shared.economy->GetRingsMasterRings() + 1);
    rewardSphereView->SetActive(true);
    rewardSphereView->SetFXActive(true);
    // The ball is placed from the anchor's screen point through the gameplay camera, so it lines
    // up with the board's layout.
    rewardSphereController = SphereManager::PrepareForUI(
        *rewardSphereView, {screenFinishRacesLeaderboard->rewardSphere->ScreenPoint(), 0.0f}, camera, rewardBallScale,
        rewardBallDistance);
}

void MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnClaim() {
    // Refuses a tap while leaving, while an earlier claim is still under way, and once coins have
    // been multiplied. That keeps the multiplier to one claim per race as long as the reward has
    // coins.
    if (leaving || currentAdPlacement == Telvane::AdPlacement::StarsMultiplier || earnedCoinsRewarded > 0) return;
    // Marked before the ticket is consumed, so that a second tap made before the success callback
    // finds the claim under way. The callback sets it back to None.
    currentAdPlacement = Telvane::AdPlacement::StarsMultiplier;
    shared.ConsumeRVTicket(Telvane::AdPlacement::StarsMultiplier);
    if (shared.currGameplayData) shared.currGameplayData->adsSkippedRV.push_back(Telvane::AdPlacement::StarsMultiplier);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::tournaments, EV::Trigger::endOfCoreGame,
                                              EV::UserAction::tournament_x2, Telvane::AdPlacement::StarsMultiplier);
    }
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(),
                               {*this, &MediatorGameFinishRaces::OnRewardedSuccess_LeaderboardEarningsMultiplier});
}

// Adds the reward again and shows the result in whichever window is open. The rewarded sums are
// raised here, so from now on they, and no longer the ad placement, refuse another claim.
void MediatorGameFinishRaces::OnRewardedSuccess_LeaderboardEarningsMultiplier() {
    EarnRewards();
    earnedCoinsRewarded += rewardCoins;
    earnedTicketsRewarded += rewardTickets;
    currentAdPlacement = Telvane::AdPlacement::None;
    UI& ui = *shared.ui;
    // Touches are blocked while the player climbs again. Each branch has to lift this itself: the
    // leaderboard at the end of its animation, the others at once.
    ui.overlay->Show(Color::clear);
    Economy& economy = *shared.economy;
    if (screenRacesFinish) {
        // The star board's result only shows the doubled amounts; the stars place the player later.
        ui.overlay->Hide();
        ui.displayCoins->SetValueAnimated(economy.GetCoins() + earnedCoins, countUpDelay);
    } else if (screenFinishRacesLeaderboard) {
        // The second climb starts from the position the first one stored, and the new one is again
        // set before the animation runs.
        const int from = economy.GetTournamentPosition();
        const int to = Rules::DrawDoubledClimb(from);
        economy.SetTournamentPosition(to);
        AnimateCounters();
        screenFinishRacesLeaderboard->AdvancePlayer(to, from, {*this, [this] { shared.ui->overlay->Hide(); }});
        if (screenFinishRacesLeaderboard->buttonClaim) screenFinishRacesLeaderboard->buttonClaim->Hide(false);
    } else {
        ui.overlay->Hide();
    }
    // The doubled sums replace the plain ones as what is due. The flag is true for either window,
    // since the leaderboard has climbed by now and the plain result has no climb.
    StoreDue(true);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(
            Telvane::AdPlacement::StarsMultiplier, EV::OfferNames::earningsMultiplier,
            {.coins = rewardCoins, .tickets = rewardTickets, .items = {{EV::OfferItems::stars, earnedStars}}});
    }
}

void MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnChangePlayerName(Engine::Ref<Engine::Text> label) {
    // The ball is hidden while the name is being changed and shown again in the callback, which
    // also puts the current name on the board. Both are checked, as there may be no ball.
    if (rewardSphereController) rewardSphereController->Hide();
    previousPlayerName = shared.economy->GetPlayerName();
    MediatorPlayerNameChange::Create(
        shared, label, {*this, [this] {
                            if (rewardSphereController) rewardSphereController->Show();
                            if (screenFinishRacesLeaderboard) {
                                screenFinishRacesLeaderboard->UpdatePlayerName(shared.economy->GetPlayerName());
                            }
                        }});
}

void MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnContinue() {
    // A static of the menu state, so it outlives this mediator. Only continue sets it; exit leaves
    // it as it is.
    StateMenu::autoOpenTournaments = true;
    ScreenFinishRacesLeaderboardOver(true);
}

void MediatorGameFinishRaces::ScreenFinishRacesLeaderboard_OnExit() {
    ScreenFinishRacesLeaderboardOver(false);
}

// The one way out for both windows and both buttons. It drops the actions of the open window
// before hiding, hides each container only if it shows this flow's path, and then pays through
// Continue. The argument affects just the reported user action.
void MediatorGameFinishRaces::ScreenFinishRacesLeaderboardOver(bool raceAgain) {
    // The race state's transition takes the taps from here on; a tap in this frame must not pay twice.
    if (leaving) return;
    leaving = true;
    if (screenFinishRacesLeaderboard) screenFinishRacesLeaderboard->SetActions({}, {}, {}, {});
    if (screenRacesFinish) screenRacesFinish->SetActions({}, {});
    shared.ui->overlay->Hide();
    MediatorRaces::HideIfShowing(*shared.ui->screenFinishRacesLeaderboardContainer, boardPath);
    MediatorRaces::HideIfShowing(*shared.ui->screenRacesFinishContainer, resultPath);
    Continue(raceAgain);
}

// Pays the earned sums, reports them and hands back to the mode. It has no guard against a second
// call of its own; the leaving flag in its caller provides that.
void MediatorGameFinishRaces::Continue(bool raceAgain) {
    Economy& economy = *shared.economy;
    economy.AddCoins(earnedCoins);
    economy.AddTournamentStars(earnedStars);
    if (earnedTickets >= 1) economy.AddTickets(earnedTickets, 0);
    if (shared.eventAnalytics) {
        // Reports only the plain part, since the claimed part went out with EndRV. With 200 coins
        // earned of which 100 were rewarded, 100 are reported here.
        shared.eventAnalytics->LogCollect(
            EV::Source::tournaments, EV::Trigger::endOfCoreGame,
            raceAgain ? EV::UserAction::race_again : EV::UserAction::no_thanks, EV::OfferNames::collectAtFinish,
            {.coins = earnedCoins - earnedCoinsRewarded, .tickets = earnedTickets - earnedTicketsRewarded});
    }
    // Cleared after the amounts are added and before the save, so the payment and the end of the
    // debt belong to the same step. Clearing it earlier would leave a moment with the reward
    // neither paid nor due.
    RaceResultDue::Clear();
    economy.SaveWon();
    shared.ui->displayCoins->SetValueAnimated(economy.GetCoins(), 0.0f);
    if (shared.analyticsFacade) {
        const int level = economy.GetLastUnlockedLevel();
        const auto log = [&](EV::ResCurrency currency, std::string_view context, int amount) {
            // Zero amounts are left out, so a race without a claim sends no multiplied entries.
            if (amount > 0) shared.analyticsFacade->LogResources(currency, EV::ResAction::Earn, context, amount, level);
        };
        log(EV::ResCurrency::Coin, "LevelFinish_Tournament_RVMultiplied", earnedCoinsRewarded);
        log(EV::ResCurrency::Coin, "LevelFinish_Tournament_Collect", earnedCoinsCollect);
        log(EV::ResCurrency::Ticket, "LevelFinish_Tournament_RVMultiplied", earnedTicketsRewarded);
        log(EV::ResCurrency::Ticket, "LevelFinish_Tournament_Collect", earnedTicketsCollect);
    }
    if (SharedGameplayData* record = shared.currGameplayData.get()) {
        // The totals are written to the record before the two end reports, which are handed that
        // record.
        record->totalEarnedCoinsAmount = earnedCoins;
        record->totalEarnedTickets = earnedTickets;
        if (shared.eventAnalytics) {
            shared.eventAnalytics->LogGameModeEnd(*record, EV::GameResult::won);
            shared.eventAnalytics->LogGameplayEnd(*record, EV::GETrigger::finish);
        }
    }
    if (OnContinue) OnContinue();
    // The continuation may already have ended this mediator, so it is destroyed only if it is
    // still alive.
    if (IsAlive()) DestroyMediator();
}

void MediatorGameFinishRaces::OnDestroyMediator() {
    // The controller is dropped before the view is handed back to the sphere manager, and the
    // camera is released last. The exchange empties the member, so the view cannot be released
    // twice.
    rewardSphereController = nullptr;
    if (rewardSphereView && shared.sphereManager)
        shared.sphereManager->ReleaseSphereView(std::exchange(rewardSphereView, nullptr));
    ballCamera.Release();
    for (UIItemContainer* container :
         {shared.ui->screenFinishRacesLeaderboardContainer.Get(), shared.ui->screenRacesFinishContainer.Get()}) {
        // The shown callback is cleared only when the container's path is one of this flow's, so
        // that a window still loading does not call into a destroyed mediator and another user's
        // callback is left alone.
        if (container && (container->resourcePath == boardPath || container->resourcePath == resultPath))
            container->OnShown = {};
    }
}

}  // namespace Vessa
