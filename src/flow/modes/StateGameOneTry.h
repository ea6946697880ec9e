#pragma once

#include "flow/modes/StateGameMode.h"

namespace Vessa {

/// The one-try mode of a pro mission: a level without checkpoints, crossed without a single fall. The first fall fails
/// the run and freezes the scene behind the result; the finish gate completes it.
class StateGameOneTry final : public StateGameMode {
public:
    StateGameOneTry(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void CurrentLevel_OnLoaded() override;
    void FinishGame(bool completed) override;

private:
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void FallRule() override;
    void FinishAtGate() override;
    void ShowFinish(bool completed) override;
};

}  // namespace Vessa
