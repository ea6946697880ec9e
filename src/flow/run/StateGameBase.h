#pragma once

#include <memory>
#include <string>

#include "flow/hub/BaseState.h"
#include "foundation/device/DeepLinkingHandler.h"
#include "foundation/session/GameSessionStatus.h"
#include "progress/economy/GameMode.h"
#include "progress/economy/GameType.h"
#include "services/ads/AdPlacement.h"

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class Economy;
class Level;
class LevelManager;
class Mission;
class RunBall;
class RunImpacts;
struct SharedGameplayData;

/// What every state that runs a level shares: the run record made at each entry, one play-time timer for all of
/// them, pausing through the economy's run timer, the trips to the background and the quit on a deep link.
class StateGameBase : public BaseState {
public:
    enum class GameState { preparing, countdown, runNotStarted, runInProgress, runFinished, runSuspended };
    enum class RunStartSource { Menu, FinishContinue, RestartPause, RestartFinish, RestartDeath };

    StateGameBase(TelvaneX::StateMachine& stateMachine, SharedData& shared);
    ~StateGameBase() override;

    void Enter() override;
    void Exit() override;

    [[nodiscard]] GameState Phase() const { return gameState; }
    [[nodiscard]] SharedData& Shared() const { return shared; }
    [[nodiscard]] SharedGameplayData& Record() const;
    [[nodiscard]] Economy& Wallet() const;
    [[nodiscard]] LevelManager& Levels() const;
    /// The player's ball; null while the game has none.
    [[nodiscard]] RunBall* Ball() const { return ball.get(); }

    /// Hands the game over to another state.
    template <class State>
    void LeaveFor() {
        stateMachine.ChangeState<State>();
    }
    /// Hands the game over to the state of a game mode; false for none.
    bool LeaveForGameMode(GameMode mode);
    /// The one play-time timer of every level run.
    TelvaneX::GameTimer& PlaytimeTimer() const;

    /// Pauses or resumes the run; during a run it waits for the economy's timer.
    virtual void Pause(bool state);
    virtual void PauseContinue(bool state);
    /// Leaves the run at once: the buttons of the run go away.
    virtual void Quit();
    /// Asks for the ad banner, which shows only when asked for and the ads allow one; otherwise hides it.
    static void ShowBanner(bool state);

    void DeepLinkingHandler_OnDeepLinkActivated(DeepLinkingHandler::Param param);
    void Mission_OnMissionCompleted(Mission& mission);
    /// A world changed under the run, as through a portal: its weather follows the ball.
    void EnvironmentSetter_OnEnvironmentChanged(const std::string& environmentID);
    virtual void SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus status);
    virtual void SessionManager_OnApplicationResumed(Telvane::GameSessionStatus status);

    GameState gameState = GameState::preparing;
    RunStartSource runStartSource = RunStartSource::Menu;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
    Engine::Ref<Level> currentLevel;
    bool sphereStarted = false;
    bool doPauseGameOnEnteredBackground = true;

protected:
    /// Also what the ball's knocks do, which every run shares.
    virtual void SetActiveListeners(bool active);
    [[nodiscard]] virtual GameType RunGameType() const = 0;
    /// Shows or hides the pause screen with its button, at once.
    virtual void ShowPauseScreen(bool state) = 0;
    [[nodiscard]] virtual bool IsPauseScreenVisible() const = 0;

    std::unique_ptr<RunBall> ball;

private:
    std::unique_ptr<RunImpacts> impacts;
    float lastLogGameplayEndTime = 0.0f;  // s of unscaled time
};

}  // namespace Vessa
