#pragma once

#include <utility>

#include "engine/core/Ref.h"
#include "gameplay/opponents/learned/MLSphereAgentInterface.h"

namespace Vessa::AI {

/// The objects a learned race agent works with, as its environment hands them over. Setting the ball's opponent is
/// left to each agent, which listens to that opponent's triggers.
class MLSphereAgentLinks : public MLSphereAgentInterface {
public:
    [[nodiscard]] Engine::Ref<Shared::VessaTarget> GetVessaTarget() const override { return vessaTarget; }
    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target) override { vessaTarget = std::move(target); }
    [[nodiscard]] Engine::Ref<AIInputProcessorML> GetInputProcessor() const override { return InputProcessorML; }
    void SetInputProcessor(Engine::Ref<AIInputProcessorML> processor) override {
        InputProcessorML = std::move(processor);
    }
    [[nodiscard]] Engine::Ref<PhysicalOpponent> GetPhysicalOpponent() const override { return physicalOpponent; }
    [[nodiscard]] Engine::Ref<MLEnvironmentControllerAbstract> GetEnvironmentController() const override {
        return environmentController;
    }
    void SetEnvironmentController(Engine::Ref<MLEnvironmentControllerAbstract> environment) override {
        environmentController = std::move(environment);
    }

    // Links.
    Engine::Ref<MLEnvironmentControllerAbstract> environmentController;
    Engine::Ref<AIInputProcessorML> InputProcessorML;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Ref<PhysicalOpponent> physicalOpponent;
};

}  // namespace Vessa::AI
