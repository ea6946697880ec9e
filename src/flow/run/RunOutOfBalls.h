#pragma once

#include "engine/animation/Tween.h"

namespace Vessa {

class StateGame;

/// When a fall finds no spare ball: the out-of-balls dialog, the refill that continues from the last checkpoint and
/// the restart of the level from its start.
class RunOutOfBalls {
public:
    static constexpr float addLifeInterval = 0.2f;  // s between the spare balls of a refill

    explicit RunOutOfBalls(StateGame& run) : run(run) {}

    void Open();
    /// From the dialog's opening until the player has chosen, and a refill has brought a ball back.
    [[nodiscard]] bool IsOpen() const { return open; }
    void Hide(bool instant);
    void NoSpheres_OnRefill();
    void NoSpheres_OnRestart();
    void RefillBalls();
    /// Ends the run record as lost, and plays the level again from its start.
    void RestartRun();
    /// The level, the ball and the run's counters as they were at the start.
    void Reset();

private:
    void NoSpheres_BeforeLivesAdded();
    void NoSpheres_AddLife();
    void NoSpheres_AfterLivesAdded();

    StateGame& run;
    Engine::Tween refillSequence;
    bool open = false;
    int refilledShown = 0;  // spare balls of the refill that are in the row yet
};

}  // namespace Vessa
