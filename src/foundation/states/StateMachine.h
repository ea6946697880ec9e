#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "foundation/states/IState.h"

namespace TelvaneX {

/// Runs one of several states, which it owns and knows by their exact class.
/// Naming a state needs only a forward declaration of its class, so states don't include each other.
/// A change is never queued: one asked for inside `Enter`, `Exit` or `Update` runs there and then.
class StateMachine {
public:
    /// Replaces a state of the same class.
    void AddState(std::shared_ptr<IState> state);
    /// Does nothing when another state of its class has replaced it.
    void RemoveState(const IState& state);

    /// Throws `std::logic_error`, and changes nothing, when `S` is not registered or is current already.
    template <class S>
    void ChangeState(bool dontCheckForSameState = false) {
        ChangeState(typeid(S*), dontCheckForSameState);
    }
    /// `type` is the state's class, or a pointer to it.
    void ChangeState(const std::type_info& type, bool dontCheckForSameState = false);
    void ChangeStateToInstance(const std::shared_ptr<IState>& state);

    template <class S>
    void SetNextState() {
        nextState = GetStateForClass(typeid(S*));
    }
    /// These do nothing when there is no such state.
    void GoToNextState();
    void GoToPreviousState();

    void Update();

    [[nodiscard]] IState* CurrentState() const { return currentState.get(); }
    [[nodiscard]] IState* PreviousState() const { return previousState.get(); }
    [[nodiscard]] IState* NextState() const { return nextState.get(); }

    template <class S>
    [[nodiscard]] bool CurrentStateIs() const {
        return IsOfClass(CurrentState(), typeid(S*));
    }
    template <class S>
    [[nodiscard]] bool PreviousStateIs() const {
        return IsOfClass(PreviousState(), typeid(S*));
    }

private:
    static bool IsOfClass(const IState* state, const std::type_info& type);

    [[nodiscard]] const std::shared_ptr<IState>& GetStateForClass(const std::type_info& type) const;
    void InternalChangeState(std::shared_ptr<IState> state);

    /// By class name, the one thing that an incomplete type and a running object have in common.
    std::map<std::string, std::shared_ptr<IState>> states;
    std::shared_ptr<IState> currentState;
    std::shared_ptr<IState> previousState;
    std::shared_ptr<IState> nextState;
};

}  // namespace TelvaneX
