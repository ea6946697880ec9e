#pragma once

#include "flow/modes/StateGameMode.h"

namespace Vessa {

class PracticeLevelManager;

/// Practice: short levels of the first sections, one rolled straight into the next, from the player's last practice
/// level on. No lives, no revive and no reward: a fall respawns at once and suspends the run until the next steering,
/// each finish counts a practice level, and from the second level on an exit button goes home.
class StateGamePractice final : public StateGameMode {
public:
    static constexpr float continueDelay = 1.666f;   // s from the finish to the next level, or its screen
    static constexpr float nextLevelDelay = 0.333f;  // s from the next levels' load to the next level's start
    static constexpr int finishScreenFromLevel = 2;  // and for a player who has not passed campaign level 4
    static constexpr int finishScreenUntilUnlocked = 4;

    StateGamePractice(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void StartStep() override;
    void FinishGate_OnGateEnter(FinishGate& gate) override;
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider) override;

    /// After the finish: on into the next level, or the screen that offers to stop.
    void ContinueFinish();
    void ScreenFinish_OnClaim();
    void ScreenFinish_OnContinue();

    bool buttonGameExitPressed = false;

protected:
    void SetActiveListeners(bool active) override;
    void ShowPauseScreen(bool state) override;
    void ScreenPause_OnResume() override;

private:
    [[nodiscard]] PracticeLevelManager& Manager() const;
    void Levels_OnLoaded(bool loaded);
    void AdvanceLevel();
    void OnFinishLevelsLoaded(bool loaded);
    void StartNextLevel();
    void CloseGateBehind();
    void ShowPracticeHud();
    void ReportLevelStart();

    void ClearRunCounters() override;
    void ShowModeHud(bool state) override;
    void RunRule() override {}
    void FallRule() override;
    void GameUI_OnExit() override;
    void ReleaseLevel() override;
    void Quit() override;
    void Exit() override;
};

}  // namespace Vessa
