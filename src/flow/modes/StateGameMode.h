#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "flow/modes/ModeRules.h"
#include "flow/run/RunHud.h"
#include "flow/run/StateGameBase.h"
#include "foundation/math/OrientedPoint.h"

namespace Engine {
class Collider;
}

namespace Vessa {

class CompositeLevel;
class FinishGate;
class SoundEmitter;

/// What every game mode's run of one level shares: it drops the campaign's window, builds its own level, runs it
/// with the mode's rules and, when it is left, reloads the window and goes back to the campaign run that was saved, or
/// home. The steps are virtual where modes differ; a mode overrides those steps and adds a row to the rules table.
class StateGameMode : public StateGameBase {
public:
    void Enter() override;
    void Exit() override;
    void Update() override;
    void Quit() override;
    void PauseContinue(bool state) override;

    [[nodiscard]] const ModeRules& Rules() const { return rules; }
    /// Where a fresh run of the level puts the ball, in the world.
    [[nodiscard]] virtual OrientedPoint StartSpawnPoint() const;

    // The steps of a run, in their order.
    virtual void CurrentLevel_OnLoaded();
    virtual void Reset();
    virtual void StartStep();
    void Gameplay_OnSphereStart();
    virtual void Gameplay_OnCollectableReached(Engine::Collider& collider);
    /// The ball comes back to the last checkpoint reached.
    virtual void Gameplay_OnSpawnpointReached(Engine::Collider& collider);
    virtual void Gameplay_OnSphereDeath();
    virtual void FinishGate_OnGateEnter(FinishGate& gate);
    virtual void FinishGame(bool completed);
    /// The player has seen the finish: back to the campaign run, or home.
    void OnFinishContinue();
    virtual void ScreenRevive_OnRevive();
    virtual void OnRewardedSuccess_Revive();
    virtual void ScreenRevive_OnContinue();

    Engine::Ref<CompositeLevel> currentCompositeLevel;
    Engine::Ref<FinishGate> currentFinishGate;
    Engine::Ref<FinishGate> currentStartGate;
    int currentLevelID = 0;
    bool waitingForRevive = false;
    float currentLevelProgress01 = 0.0f;

protected:
    /// Lays the big countdown's words onto `steps`: "3" and "2" for a long one, then "1" and "GO!", each for
    /// `wordSeconds`; `go` starts the run as "GO!" shows, and the countdown hides once it has faded.
    void LayCountdownWords(Engine::Tween& steps, bool longCountdown, float wordSeconds, std::function<void()> go);
    /// Plays the countdown laid onto `countdownSequence`; stopping it also cancels a resume after a pause and hides
    /// the big words.
    void PlayCountdown();
    void StopCountdown();

    Engine::Tween countdownSequence;
    /// The countdown's resume after a pause; a new pause, a stop or a quit cancels it.
    Engine::Tween countdownResumeCall;
    StateGameMode(TelvaneX::StateMachine& stateMachine, SharedData& shared, GameType gameType);

    [[nodiscard]] GameType RunGameType() const override { return rules.gameType; }
    void SetActiveListeners(bool active) override;
    void ShowPauseScreen(bool state) override;
    [[nodiscard]] bool IsPauseScreenVisible() const override;

    // Where the modes put their own choices.
    virtual void ClearRunCounters();
    virtual int ChooseLevelID();
    /// Empty when the level is played without choosing one.
    virtual std::optional<LevelSetup> ChooseLevelSetup();
    /// Null when a template is missing.
    virtual Engine::Ref<Level> BuildLevel();
    virtual void PrepareLevel(Level& level);
    virtual void PlaceGates();
    virtual void SetUpEnvironment();
    virtual void ShowModeHud(bool state);
    virtual void RunRule();
    /// The plain bar of the level's progress in place of the campaign's, or hidden.
    void ShowLevelProgressBar(bool state);
    /// The ball's progress, onto that bar; nothing once the run is finished.
    void FollowOnLevelProgressBar();
    /// A fall in a phase in which it counts. The usual rule respawns the ball, or offers a revive.
    virtual void FallRule();
    /// The ball back at its spawn point, with the fall's sound, event and report; `levelPercent` goes in the report.
    /// `countsDeath` adds the fall to the deaths at the current spawn point, which the report carries.
    void RespawnAfterFall(int levelPercent, bool countsDeath = true);
    /// The ball's start-to-finish progress in whole percent.
    [[nodiscard]] int ProgressPercent() const;
    /// The finish's screen, given the run's end; it calls `OnFinishContinue` once the player goes on.
    virtual void ShowFinish(bool completed);
    /// The ball has reached the finish gate with the run going: the finish, and the level-finish event, in the mode's
    /// order.
    virtual void FinishAtGate();
    /// The run's net play time goes into the run record, once.
    void AddPlaytime();
    /// The level back at its beginning and running, with the ball waiting at the start and no coins counted.
    void RestartLevel();
    /// A coin adds this much to the run.
    [[nodiscard]] virtual int CoinWorth() const { return 1; }
    virtual void OnCoin(const Vector3& position);
    /// The coin's "+10" and sparkle where it was taken, with the haptic.
    void ShowCoinTaken(const Vector3& position);
    /// The fall in a mode that revives: the run waits behind the revive screen.
    void OfferRevive();
    virtual void OnReviveOffered() {}
    virtual void ShowReviveScreen(bool state);
    void StartRun();
    virtual void StartRunContinue();

    /// Reloads the campaign's window and takes the saved run up again, or goes home. `mustResume` when only the saved
    /// run was expected: its absence is then an error.
    void ReturnToSavedRun(bool mustResume = false);
    void OnQuitTransitionShown();
    void OnQuitLevelsLoaded(bool loaded);
    virtual void ReleaseLevel();
    void Level_OnSoundEmitterCreated(Engine::Ref<SoundEmitter> emitter);

    void GameUI_OnPause();
    virtual void GameUI_OnExit();
    virtual void ScreenPause_OnResume();
    void ScreenPause_OnMusic();
    void ScreenPause_OnSound();
    void RefreshPauseToggles();

    RunHud hud;

private:
    bool resumeRequired = false;
    bool playtimeAdded = false;
    const ModeRules& rules;
};

}  // namespace Vessa
