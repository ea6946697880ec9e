#pragma once

#include "flow/modes/StateGameMode.h"

namespace Vessa {

/// The bombs mode of a pro mission: the level's first group of pickups are bombs, and touching one blows up all around
/// it and fails the run; the finish gate completes it. A fall respawns the ball and suspends the run until it steers.
class StateGameBombs final : public StateGameMode {
public:
    static constexpr float blastRadius = 30.0f;  // m
    static constexpr float blastPower = 800.0f;  // m/s² at the bomb
    static constexpr float blastLift = 4.0f;
    static constexpr float blastEffectScale = 6.0f;

    StateGameBombs(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Reset() override;
    void Gameplay_OnCollectableReached(Engine::Collider& collider) override;
    void FinishGame(bool completed) override;

private:
    void ClearRunCounters() override;
    void PrepareLevel(Level& level) override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void FallRule() override;
    void FinishAtGate() override;
    void ShowFinish(bool completed) override;
    void Explode(const Vector3& position);
};

}  // namespace Vessa
