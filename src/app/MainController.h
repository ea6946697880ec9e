#pragma once

#include "engine/scene/Component.h"
#include "flow/hub/SharedData.h"
#include "foundation/states/StateMachine.h"

namespace Vessa {

/// The game's entry point, in the first scene: it builds the hub and the states, and then drives the current state.
class MainController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Null during the first few frames.
    [[nodiscard]] SharedData* Shared() const { return shared.get(); }
    [[nodiscard]] const TelvaneX::StateMachine& States() const { return stateMachine; }
    [[nodiscard]] TelvaneX::StateMachine& States() { return stateMachine; }

private:
    void Update() override;
    void Init();
    template <class... State>
    void AddStates();

    /// They let the splash screen appear before the work begins.
    int waitFramesBeforeInit = 6;
    int framesPassed = 0;
    std::unique_ptr<SharedData> shared;
    TelvaneX::StateMachine stateMachine;
};

}  // namespace Vessa
