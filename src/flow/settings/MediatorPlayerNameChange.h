#pragma once

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

/// Lets the player change their name from a screen that shows it, such as the races'.
class MediatorPlayerNameChange final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    /// `targetLabel` shows the new name as soon as it is stored.
    static Engine::Ref<MediatorPlayerNameChange> Create(SharedData& shared, Engine::Ref<Engine::Text> targetLabel,
                                                        Engine::Action<> onContinue);
    void Init(Engine::Ref<Engine::Text> label, Engine::Action<> onContinue);

private:
    void OnDestroyMediator() override;
    void Screen_OnNameChanged(const std::string& newName);
    void Screen_OnContinue();

    Engine::Action<> OnContinue;
    Engine::Ref<Engine::Text> targetLabel;
};

}  // namespace Vessa
