#pragma once

#include "engine/core/Lifetime.h"
#include "foundation/states/IState.h"
#include "foundation/states/StateMachine.h"

namespace Vessa {

class SharedData;

/// The base of the game's states. Each is made once, so its fields carry over from one visit to the next.
class BaseState : public Engine::Owner, public TelvaneX::IState {
public:
    BaseState(TelvaneX::StateMachine& stateMachine, SharedData& shared) : stateMachine(stateMachine), shared(shared) {}

    void Enter() override {}
    void Exit() override {}
    void Update() override {}

protected:
    TelvaneX::StateMachine& stateMachine;
    SharedData& shared;
};

}  // namespace Vessa
