#pragma once

#include "flow/rewards/RunClover.h"
#include "flow/rewards/RunRewardStops.h"
#include "flow/run/RunBonusPortal.h"
#include "flow/run/RunCheckpoints.h"
#include "flow/run/RunHardSection.h"
#include "flow/run/RunHud.h"
#include "flow/run/RunLives.h"
#include "flow/run/RunOutOfBalls.h"
#include "flow/run/RunPause.h"
#include "flow/run/RunPickups.h"
#include "flow/run/RunSkip.h"
#include "flow/run/StateGameBase.h"
#include "flow/season/RunSeason.h"

namespace Vessa {

class FinishGate;
class MediatorGameFinish;

/// The campaign's level run: the player rolls the level manager's current level from its start to its finish gate,
/// with spare balls, checkpoints and the skip drone. Each concern is a helper of its own; this class only starts,
/// steps and ends the run, and hands the events to them.
class StateGame final : public StateGameBase {
public:
    StateGame(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;
    void Update() override;
    void Quit() override;
    void PauseContinue(bool state) override;
    /// Home once the window of the next levels is ready; without them the game cannot go on, and stops.
    void OnNextLevelsLoaded(bool loaded);

    /// The ball in play again after a (re)spawn, with no run started yet.
    void Start();
    /// The start-to-finish share of the course behind the ball, 0..1.
    [[nodiscard]] float Progress() const { return currentLevelProgress01; }
    /// Seconds of play in this session.
    [[nodiscard]] static float SessionPlayTime();
    /// Tells analytics that the level has begun.
    void LogLevelStart();

    RunHud hud;
    RunLives lives;
    RunCheckpoints checkpoints;
    RunOutOfBalls outOfBalls;
    RunSkip skip;
    RunPickups pickups;
    RunPause pause;
    RunClover clover;
    RunRewardStops rewardStops;
    RunSeason season{*this, &rewardStops};
    RunBonusPortal bonusPortal;
    RunHardSection hardSection;

    float lastRespawnTime = 0.0f;  // s of session play time at the last (re)start of continuous play
    int lastLoggedSpawnpoint = -1;

private:
    void SetActiveListeners(bool active) override;
    [[nodiscard]] GameType RunGameType() const override { return GameType::Normal; }
    void ShowPauseScreen(bool state) override;
    [[nodiscard]] bool IsPauseScreenVisible() const override;
    void SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus status) override;

    /// At the start, at the campaign's speed, with the camera on the course's lines; a run taken up again goes on
    /// where the hub's restore put the ball.
    void PrepareBall(bool resumed);
    /// The hub's resume record of this level, taken up as this run's record. False when there is none.
    bool TakeUpSavedRun();
    void ShowStartBanner(bool fromMenu);
    void Gameplay_OnSphereStart();
    void StartRun();
    void FinishGate_OnGateEnter(FinishGate& gate);
    void OnFinishContinue();

    float currentLevelProgress01 = 0.0f;
};

}  // namespace Vessa
