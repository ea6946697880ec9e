#include "flow/hub/BaseMediator.h"

#include "engine/core/TypeName.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"

namespace Vessa {

std::string BaseMediator::Name() const {
    return fmt::format("[Vessa.{}]", Engine::TypeName(typeid(*this)));
}

void BaseMediator::DestroyMediator() {
    if (!std::exchange(alive, false)) {
        Engine::Log::Error("BaseMediator - Cannot destroy mediator (is not alive) {}", Name());
        return;
    }
    try {
        OnDestroyMediator();
    } catch (const std::exception& error) {
        Engine::Log::Error("BaseMediator - try DestroyMediator failed {}", error.what());
    }
    // It leaves even when its hook failed: closed and never to be closed again, it would otherwise stay listed, and
    // alive to the engine, until the game quits.
    manager->DeregisterMediator(*this);
}

bool BaseMediator::ReportIfDead(std::string_view tag) const {
    if (!alive) Engine::Log::Error("Atempt to destroy dead mediator: {}", tag);
    return !alive;
}

void BaseMediator::Register(std::unique_ptr<BaseMediator> mediator) {
    mediator->manager = mediator->shared.mediatorManager;
    mediator->alive = true;
    MediatorManager& manager = *mediator->manager;
    manager.RegisterMediator(std::move(mediator));
}

}  // namespace Vessa
