#include "flow/modes/StateGameAirtime.h"

#include "engine/core/Time.h"
#include "flow/finish/MediatorGameFinishPro.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameDisplayAirtime.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/RunBall.h"
#include "foundation/ball/VessaTarget.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/missions/Mission.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

namespace {
constexpr int tableSize = 8;
}  // namespace

StateGameAirtime::StateGameAirtime(TelvaneX::StateMachine& stateMachine, SharedData& shared)
    : StateGameMode(stateMachine, shared, GameType::Airtime) {}

void StateGameAirtime::ClearRunCounters() {
    StateGameMode::ClearRunCounters();
    ClearAirtime();
}

void StateGameAirtime::ClearAirtime() {
    totalAirtime = 0.0f;
    ClearFlight();
}

void StateGameAirtime::ClearFlight() {
    haveLiftOff = false;
    currentAirtime = 0.0f;
    currentAirtimeStarted = false;
}

int StateGameAirtime::ChooseLevelID() {
    // Without a pro mission, each airtime run takes the next course of the table.
    if (shared.currentProMission) return StateGameMode::ChooseLevelID();
    return Rules().levelIDs[Wallet().GetLastAirtimeLevel() % tableSize];
}

std::optional<LevelSetup> StateGameAirtime::ChooseLevelSetup() {
    // Each pass through the table lays its courses the other way.
    return (Wallet().GetLastAirtimeLevel() / tableSize) % 2 == 1 ? LevelSetup::Setup_2 : LevelSetup::Setup_1;
}

void StateGameAirtime::Reset() {
    StateGameMode::Reset();
    ClearAirtime();
}

void StateGameAirtime::ShowModeHud(bool state) {
    StateGameMode::ShowModeHud(state);
    InGameDisplayAirtime& display = *shared.ui->inGameDisplayAirtime;
    if (!state) return display.Hide(false);
    shared.ui->levelProgressDisplayTabs->Hide(true);
    display.Show(false);
    const Mission* const mission = shared.currentProMission.Get();
    if (mission && mission->missionType == MissionType::Airtime) display.Begin(mission->goal);
}

void StateGameAirtime::RunRule() {
    // Air time counts in every phase: the push at the start can already lift the ball.
    const bool airborne = ball && ball->Target() && ball->Target()->stateAir != Shared::VessaTarget::StatesAir::GROUND;
    if (haveLiftOff) {
        currentAirtime += Engine::Time::DeltaTime();
        if (!currentAirtimeStarted && currentAirtime > leastFlight) currentAirtimeStarted = true;
        if (!airborne) {
            if (currentAirtimeStarted) totalAirtime += currentAirtime;
            ClearFlight();
        }
    } else if (airborne) {
        // The frame that sees the lift-off adds no time.
        ClearFlight();
        haveLiftOff = true;
    }
    InGameDisplayAirtime& display = *shared.ui->inGameDisplayAirtime;
    display.SetTotalAirtime(totalAirtime);
    display.SetCurrentAirtime(currentAirtimeStarted ? currentAirtime : 0.0f);
}

void StateGameAirtime::FallRule() {
    // The flight that ended off the course does not count.
    ClearFlight();
    Record().respawns += 1;
    RespawnAfterFall(0);
}

void StateGameAirtime::FinishAtGate() {
    AddPlaytime();
    // A flight still going at the gate does not count.
    const float airtime = totalAirtime;
    FinishGame(true);
    GameEvents::Fire_OnLevelFinish(GameType::Airtime);
    GameEvents::Fire_OnAirtimeFinish(airtime);
}

void StateGameAirtime::FinishGame(bool completed) {
    gameState = GameState::runFinished;
    // The air time stays on show under the result.
    shared.ui->buttonGamePause->Hide(false);
    AddPlaytime();
    ShowFinish(completed);
}

void StateGameAirtime::ShowFinish(bool /*completed*/) {
    MediatorGameFinishAirtime::Create(shared, totalAirtime, {*this, [this] { OnFinishContinue(); }});
}

}  // namespace Vessa
