#pragma once

namespace TelvaneX {

/// One state of a `StateMachine`.
class IState {
public:
    virtual ~IState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    /// Once a frame while it is the current state.
    virtual void Update() = 0;
};

}  // namespace TelvaneX
