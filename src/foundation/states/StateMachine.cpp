#include "foundation/states/StateMachine.h"

#include <stdexcept>
#include <utility>

#include "engine/core/TypeName.h"
#include "engine/runtime/Runtime.h"

namespace TelvaneX {
namespace {

std::string ClassOf(const IState& state) {
    return Engine::FullTypeName(typeid(state));
}

}  // namespace

void StateMachine::AddState(std::shared_ptr<IState> state) {
    const std::string name = ClassOf(*state);
    states[name] = std::move(state);
}

void StateMachine::RemoveState(const IState& state) {
    if (GetStateForClass(typeid(state)).get() == &state) states.erase(ClassOf(state));
}

void StateMachine::ChangeState(const std::type_info& type, bool dontCheckForSameState) {
    const auto& state = GetStateForClass(type);
    if (!dontCheckForSameState && IsOfClass(CurrentState(), type)) {
        throw std::logic_error("Can't change state, already in the " + ClassOf(*state) +
                               "state!If this was intended, you can force the state change by calling ChangeState "
                               "with true for dontCheckForSameState parameter");
    }
    InternalChangeState(state);
}

void StateMachine::ChangeStateToInstance(const std::shared_ptr<IState>& state) {
    AddState(state);
    InternalChangeState(state);
}

void StateMachine::GoToNextState() {
    if (nextState) InternalChangeState(nextState);
}

void StateMachine::GoToPreviousState() {
    if (previousState) InternalChangeState(previousState);
}

// Each call below holds on to its state, which may have itself replaced or removed while it runs.

void StateMachine::Update() {
    if (const auto running = currentState) running->Update();
}

// A copy of its own: leaving the current state may drop the one that the caller holds.
void StateMachine::InternalChangeState(std::shared_ptr<IState> state) {  // NOLINT(performance-unnecessary-value-param)
    if (const auto leaving = currentState) leaving->Exit();
    previousState = std::exchange(currentState, state);
    state->Enter();
    // What the state left behind, the loading's working copies or a level's screens, is given back to the system
    // rather than held at the heap's highest until the next stage needs as much.
    Engine::Runtime::GiveBackFreedPagesAfterFrame();
}

bool StateMachine::IsOfClass(const IState* state, const std::type_info& type) {
    return state && ClassOf(*state) == Engine::FullTypeName(type);
}

const std::shared_ptr<IState>& StateMachine::GetStateForClass(const std::type_info& type) const {
    const auto found = states.find(Engine::FullTypeName(type));
    if (found == states.end()) throw std::logic_error("State not found on the State Machine!");
    return found->second;
}

}  // namespace TelvaneX
