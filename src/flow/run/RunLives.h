#pragma once

namespace Vessa {

class StateGame;

/// The run's spare balls: one for each life in the economy, shown in the HUD's row. A fall spends one, which flies
/// back to the last checkpoint as the ball in play; with none left, the run waits on the out-of-balls dialog.
class RunLives {
public:
    explicit RunLives(StateGame& run) : run(run) {}

    /// Makes the row match the economy's lives.
    void CheckLives();
    void ClearLives();
    void SetVisibleLives(bool state);
    /// Spends the last spare ball of the row on a respawn, when there is one; false when there is none.
    bool RespawnWithSpareBall(float cameraStartDistanceOffset);

    void Gameplay_OnSphereDeath();

private:
    StateGame& run;
};

}  // namespace Vessa
