/*
 * Carries a pro mission run from its stop to the handover back to the mode, as a chain of
 * callbacks. Begin picks the rules row, blocks touches and pauses the run; the paused handler
 * settles the run's time, then finishes the run after a delay; the finished handler saves and
 * shows the mission result. From there both the claim and the plain exit lead through
 * ScreenFinishOver to Continue, which saves, hands back and destroys the mediator. The handlers
 * share the rules pointer and the completed flag, so Begin has to run before them.
 */
#include "flow/finish/MediatorGameFinishPro.h"

#include <algorithm>

#include "engine/animation/Tween.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "foundation/session/SessionManager.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/missions/Mission.h"
#include "progress/missions/MissionsManager.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/framework/Overlay.h"

namespace Vessa {
namespace {

// RulesOf falls back to the first row, so the order of the rows matters for a type that has none.
constexpr std::array proFinishes{
    ProFinishRules{.gameType = GameType::Airtime, .missionType = MissionType::Airtime, .countsAirtimeLevel = true},
    ProFinishRules{.gameType = GameType::Bombs, .missionType = MissionType::Bombs, .freezesFailedRun = true},
    ProFinishRules{.gameType = GameType::Countdown,
                   .missionType = MissionType::Countdown,
                   .failsAtOnce = true,
                   .reportsCountdown = true},
    ProFinishRules{.gameType = GameType::OneTry, .missionType = MissionType::OneTry, .failsAtOnce = true},
};

}  // namespace

const ProFinishRules& MediatorGameFinishPro::RulesOf(GameType gameType) {
    const auto found = std::ranges::find(proFinishes, gameType, &ProFinishRules::gameType);
    // A game type without a row gets the Airtime row, so the reference is valid for whatever type
    // is passed in.
    return found != proFinishes.end() ? *found : proFinishes.front();
}

Engine::Ref<MediatorGameFinishAirtime> MediatorGameFinishAirtime::Create(SharedData& shared, float totalAirtime,
                                                                         Engine::Action<> onContinue) {
    return Open<MediatorGameFinishAirtime>(shared, totalAirtime, std::move(onContinue));
}

void MediatorGameFinishAirtime::Init(float airtime, Engine::Action<> continuation) {
    totalAirtime = airtime;
    // An airtime run is passed on as completed whatever its airtime, so the delay before its
    // result is the full finishDelay.
    Begin(GameType::Airtime, true, std::move(continuation));
}

Engine::Ref<MediatorGameFinishBombs> MediatorGameFinishBombs::Create(SharedData& shared, bool completed,
                                                                     Engine::Action<> onContinue) {
    return Open<MediatorGameFinishBombs>(shared, completed, std::move(onContinue));
}

Engine::Ref<MediatorGameFinishCountdown> MediatorGameFinishCountdown::Create(SharedData& shared, bool completed,
                                                                             Engine::Action<> onContinue) {
    return Open<MediatorGameFinishCountdown>(shared, completed, std::move(onContinue));
}

Engine::Ref<MediatorGameFinishOneTry> MediatorGameFinishOneTry::Create(SharedData& shared, bool completed,
                                                                       Engine::Action<> onContinue) {
    return Open<MediatorGameFinishOneTry>(shared, completed, std::move(onContinue));
}

void MediatorGameFinishPro::Begin(GameType gameType, bool runCompleted, Engine::Action<> continuation) {
    // The row, the flag and the continuation are stored before PauseRun is called, because the
    // handlers it leads to read them.
    rules = &RulesOf(gameType);
    completed = runCompleted;
    onContinue = std::move(continuation);
    Telvane::SessionManager::Instance()->SetSessionStatus(Telvane::GameSessionStatus::LevelFinish);
    // Nothing takes a touch until the result is up.
    shared.ui->overlay->Show(Color::clear);
    shared.economy->PauseRun(true, {*this, [this](bool) { OnEconomyRunPaused(); }});
}

void MediatorGameFinishPro::OnEconomyRunPaused() {
    // The time is added to what the record already holds, not written over it.
    shared.currGameplayData->runTime += shared.economy->GetRunTime();
    if (shared.gameplay) shared.gameplay->SetInteractable(false);
    SphereSoundController::pitchScale() = 1.0f;
    if (shared.soundController) shared.soundController->OnFinishReached();
    // The time is reported before the result is built, since ShowFinishScreen later asks the
    // mission whether it is completed.
    if (rules->reportsCountdown) GameEvents::Fire_OnCountdownFinish(shared.economy->GetRunTimeInSeconds());
    // A failed Countdown or OneTry run waits 0 s, while a failed Bombs run and a completed run of
    // any type wait 1.8 s.
    const float delay = !completed && rules->failsAtOnce ? 0.0f : finishDelay;
    // Even without a wait the run finishes from the next frame: the run's timer is still calling back now.
    Engine::DelayedCall(*this, delay, [this] {
        shared.economy->FinishRun({*this, [this] { OnEconomyRunFinished(); }});
    });
}

void MediatorGameFinishPro::OnEconomyRunFinished() {
    // The airtime level that this run played, before the finish counts it.
    airtimeLevel = shared.economy->GetLastAirtimeLevel() + 1;
    // The mode's finish counts as the result shows, whenever the game is killed after.
    if (rules->countsAirtimeLevel) shared.economy->AddAirtimeLevel();
    // The save comes before the result is shown, so that the airtime level counted just above is
    // already in it.
    shared.economy->SaveWon();
    UI& ui = *shared.ui;
    ShowFinishScreen();
    ui.levelCoinsDisplay->Hide(false);
    if (shared.eventAnalytics) {
        const SharedGameplayData& record = *shared.currGameplayData;
        // Only the airtime row reports a level, a run time and a clean run; the other modes send
        // zeros and false.
        if (rules->countsAirtimeLevel) {
            shared.eventAnalytics->LogLevelFinish(rules->gameType, airtimeLevel, record.runTime, record.cleanRun);
        } else {
            shared.eventAnalytics->LogLevelFinish(rules->gameType, 0, 0, false);
        }
    }
}

void MediatorGameFinishPro::ShowFinishScreen() {
    UI& ui = *shared.ui;
    Mission* const mission = shared.currentProMission.Get();
    ui.overlay->Hide();
    // Only a pro mission brings the player here; without one there is nothing to show, and the run just ends.
    if (!mission) return ScreenFinishOver();
    // Both halves are needed: a completed mission of another type still shows as failed here,
    // because this run could not have accomplished it.
    const bool success = mission->missionType == rules->missionType && mission->IsCompleted();
    ScreenFinishMission& screen = *ui.screenFinishMission;
    screen.SetActions({*this, [this] { ScreenFinishMission_Claim(); }}, {*this, [this] { ScreenFinishOver(); }});
    screen.Show(false);
    screen.SetDetails(*mission, success);
    // The run is paused only after the result is up, and only for a row with freezesFailedRun
    // whose run was not completed.
    if (rules->freezesFailedRun && !completed && shared.gameplay) shared.gameplay->Pause(true);
}

// Claiming only consumes the ticket and notes the skipped ad in the run record. The mission is
// completed in the callback given to the UI, so the two steps must stay apart.
void MediatorGameFinishPro::ScreenFinishMission_Claim() {
    shared.ConsumeRVTicket(Telvane::AdPlacement::MissionSkipFail);
    shared.currGameplayData->adsSkippedRV.push_back(Telvane::AdPlacement::MissionSkipFail);
    shared.ui->ConsumeRVTicket(shared.economy->GetRVTickets(),
                               {*this, [this] { OnRewardedSuccess_MissionSkipFail(); }});
}

void MediatorGameFinishPro::OnRewardedSuccess_MissionSkipFail() {
    // The mission is looked up again instead of being kept from ShowFinishScreen, and if it is
    // gone the flow still saves and leaves.
    if (shared.currentProMission) shared.currentProMission->ForceComplete();
    if (shared.missionsManager) shared.missionsManager->Save();
    shared.economy->SaveWon();
    ScreenFinishOver();
}

// Reached by the plain exit, after a claimed skip, and directly when there is no mission. In the
// last case the result screen was not shown by this flow, hence the visibility check before hiding
// it.
void MediatorGameFinishPro::ScreenFinishOver() {
    UI& ui = *shared.ui;
    ui.overlay->Hide();
    if (ui.screenFinishMission->isVisible) ui.screenFinishMission->Hide(false);
    Continue();
}

void MediatorGameFinishPro::Continue() {
    Economy& economy = *shared.economy;
    SharedGameplayData& record = *shared.currGameplayData;
    economy.Save(false);
    shared.ui->displayCoins->SetValueAnimated(economy.GetCoins(), 0.0f);
    // The airtime record is set to zero coins before LogGameplayEnd receives it, so the report
    // carries no earnings for that mode.
    if (rules->countsAirtimeLevel) record.totalEarnedCoinsAmount = 0;
    if (shared.eventAnalytics) shared.eventAnalytics->LogGameplayEnd(record, EventVocabulary::GETrigger::finish);
    // The mode is called before DestroyMediator, while the stored continuation still belongs to a
    // live mediator.
    if (onContinue) onContinue();
    DestroyMediator();
}

}  // namespace Vessa
