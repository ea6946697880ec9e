#pragma once

#include "flow/modes/StateGameMode.h"

namespace Vessa {

/// The countdown mode of a pro mission: 30 s from the level's start to reach the finish gate, the last five called
/// out one by one. Falls respawn the ball and the clock runs on; at 30 s the run has failed.
class StateGameCountdown final : public StateGameMode {
public:
    static constexpr float timeLimit = 30.0f;  // s
    static constexpr int firstCalledOut = 5;

    StateGameCountdown(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Reset() override;
    void FinishGame(bool completed) override;

    /// The next second to call out.
    int notificationCount = firstCalledOut;

private:
    void ClearRunCounters() override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void FallRule() override;
    void FinishAtGate() override;
    void ShowFinish(bool completed) override;
};

}  // namespace Vessa
