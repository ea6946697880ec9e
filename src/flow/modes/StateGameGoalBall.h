#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "flow/gamemodes/DailyTrialsOnFinish.h"
#include "flow/modes/StateGameMode.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}
class PhysicalOpponent;
class PVPBall;
class ScreenFinishPVP;
class ScreenPVPIngame;
class ScreenPVPStart;
class VisualSphereBaseController;
class VisualSphereView;

/// Goal-ball: the player's ball and a computer's ball push a big ball into each other's goal on one arena, and the
/// first side to three goals wins. Around the match: the search for an opponent, a countdown before each round, the
/// score over the pitch and a finish that pays a win.
class StateGameGoalBall final : public StateGameMode {
public:
    /// One side of the match.
    struct GoalBallParticipant {
        GoalBallParticipant() = default;
        GoalBallParticipant(Engine::Ref<Shared::VessaTarget> target, Engine::Ref<VisualSphereBaseController> view,
                            Engine::Ref<PhysicalOpponent> physical)
            : VessaTarget(std::move(target)),
              VisualSphereController(std::move(view)),
              PhysicalOpponent(std::move(physical)) {}

        Engine::Ref<Shared::VessaTarget> VessaTarget;
        Engine::Ref<VisualSphereBaseController> VisualSphereController;
        /// Empty on the player's side.
        Engine::Ref<Vessa::PhysicalOpponent> PhysicalOpponent;
    };

    static constexpr int goalsToWin = 3;
    /// Past these on z a goal counts for the player, or for the opponent; between them for nobody.
    static constexpr float playerGoalZ = 10.0f;
    static constexpr float opponentGoalZ = -10.0f;
    static constexpr int winReward = 300;
    static constexpr int rewardMultiplier = 2;
    /// The goal's cheer lasts this long before the round ends.
    static constexpr float goalPause = 2.0f;  // s of real time
    static constexpr float opponentReadyPause = 0.666f;

    StateGameGoalBall(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;
    void Quit() override;
    void Pause(bool state) override;
    void PauseContinue(bool state) override;
    void SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus status) override;
    void SessionManager_OnApplicationResumed(Telvane::GameSessionStatus status) override;

    [[nodiscard]] OrientedPoint StartSpawnPoint() const override;
    // The mode's own screens, made the first time it is entered; empty before.
    [[nodiscard]] Engine::Ref<ScreenPVPStart> StartScreen() const { return screenPVPStart; }
    [[nodiscard]] Engine::Ref<ScreenPVPIngame> ScoreScreen() const { return screenPVPIngame; }
    [[nodiscard]] Engine::Ref<ScreenFinishPVP> FinishScreen() const { return screenFinishPVP; }
    [[nodiscard]] const GoalBallParticipant& Player() const { return player; }
    [[nodiscard]] const GoalBallParticipant& Opponent() const { return opponent; }
    [[nodiscard]] bool GoalInProgress() const { return goalInProgress; }
    /// A goal's round end that waits for the game to be resumed.
    [[nodiscard]] bool RoundEndHeld() const { return roundEndHeld; }

    void CurrentLevel_OnLoaded() override;
    void InitOpponent();
    void DestroyOpponent();

    void StartPVP_Play();
    void StartPVP_Quit();
    void StartPVP_NameChange() {}
    void StartPVP_NameChanged(const std::string& newName);
    void StartPVP_OnOpponentReady();

    void StartCountdown(bool longCountdown);
    void Start();

    void Gameplay_OnSphereDeath() override;
    void PhysicalOpponent_OnSphereDeath(PhysicalOpponent& fallen);
    void GoalCollider_OnGoal(const Vector3& goalPosition);
    void OnGoalContinue();

    void GameUI_OnPause();
    using StateGameMode::ScreenPause_OnResume;
    void ScreenPause_OnQuit();

    void ScreenFinish_Claim();
    void ScreenFinish_Continue();
    void ScreenFinishMission_Claim();
    void ScreenFinishMission_Continue();
    void OnRewardedSuccess_PVPEarningsMultiplier();
    void OnRewardedSuccess_MissionSkipFail();
    void ScreenFinishOver();
    void ScreenNoInternet_Continue();

protected:
    void ClearRunCounters() override {}
    int ChooseLevelID() override { return 0; }
    Engine::Ref<Level> BuildLevel() override;
    void PrepareLevel(Level& level) override;
    void PlaceGates() override {}
    void SetUpEnvironment() override;
    void ShowModeHud(bool state) override;
    void RunRule() override {}
    void FallRule() override;
    void StartRunContinue() override;
    void SetActiveListeners(bool active) override;
    void ReleaseLevel() override;

private:
    [[nodiscard]] bool PlayerWon() const;
    [[nodiscard]] bool MatchOver() const;
    void ResetOpponent();
    void ShowMatchResult(bool success);
    void FlyReward(bool big);
    void OnGoalPauseOver();
    /// The delayed calls that expect the arena, the goal ball and the opponent.
    void CancelPendingCalls();
    /// The screens stay out of the interface's templates, which every start loads, until a match needs them.
    void MakeScreens();

    GoalBallParticipant player;
    GoalBallParticipant opponent;
    Engine::Ref<PVPBall> goalBall;
    Engine::Ref<VisualSphereView> opponentView;
    bool goalInProgress = false;
    Engine::Tween finishScreenSequence;
    /// The daily trials' bar over the result, when the match pays tokens.
    DailyTrialsOnFinish dailyTrials;
    bool quiting = false;
    float elapsed = 0.0f;  // s of the countdown when it was paused
    Engine::Tween opponentReadyCall;
    Engine::Tween goalCall;
    bool roundEndHeld = false;
    Engine::Ref<ScreenPVPStart> screenPVPStart;
    Engine::Ref<ScreenPVPIngame> screenPVPIngame;
    Engine::Ref<ScreenFinishPVP> screenFinishPVP;
};

}  // namespace Vessa
