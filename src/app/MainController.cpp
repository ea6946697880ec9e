#include "app/MainController.h"

namespace Vessa {

REGISTER_COMPONENT(MainController);

void MainController::Describe(Engine::Fields& fields) {
    fields("waitFramesBeforeInit", waitFramesBeforeInit);
}

void MainController::Update() {
    if (shared) {
        stateMachine.Update();
    } else if (framesPassed++ == waitFramesBeforeInit) {
        Init();
    }
}

void MainController::Init() {
    shared = std::make_unique<SharedData>();
    // TODO(loading): add the states, and enter StateLoading
}

template <class... State>
void MainController::AddStates() {
    (stateMachine.AddState(std::make_shared<State>(stateMachine, *shared)), ...);
}

}  // namespace Vessa
