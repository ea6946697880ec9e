#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Collider;
}

namespace Vessa {

class ButtonClover;
class ScreenCloverRestart;
class StateGame;

/// The lucky clover during a run: a leaf picked up flies into the clover on the HUD, and the fourth makes every coin
/// of the level count twice; a run that begins with a full clover shows it bursting and doubles its coins at once.
class RunClover {
public:
    static constexpr float leafFlightSeconds = 0.7f;
    static constexpr float doubleAfterFourthLeaf = 1.2f;  // s after the pickup
    static constexpr float doubleAtEntry = 0.5f;

    explicit RunClover(StateGame& run) : run(run) {}

    /// At the run's entry: a full clover bursts and the coins turn double.
    void Prepare();
    void SetActive(bool active);
    void Hide();
    void Gameplay_OnCloverLeafEnter(Engine::Collider& collider);

    /// Out of balls and choosing to restart: with leaves in hand the clover's own dialog comes first, and true is
    /// returned; the dialog then either refills the balls or restarts the level itself.
    bool ShowLoseClover();
    void HideScreenCloverRestart();

private:
    ButtonClover& Button() const;
    void ShowCloverButton();
    void MakeLevelDoubleCoins();
    void ScreenCloverRestart_OnShown();
    void ScreenCloverRestart_OnClaim();
    void ScreenCloverRestart_OnExit();

    Engine::Ref<ScreenCloverRestart> screenCloverRestart;

    StateGame& run;
};

}  // namespace Vessa
