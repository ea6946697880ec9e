/*
 * Keeps the open mediators in one list that owns them. Deregistering takes a mediator out at once,
 * so lookups no longer find it, and hands it to a routine that destroys it at the end of the
 * frame.
 */
#include "flow/hub/MediatorManager.h"

namespace Vessa {
namespace {

Engine::Routine DestroyAtEndOfFrame(std::unique_ptr<BaseMediator> mediator) {
    co_await Engine::EndOfFrame();
    mediator.reset();
}

}  // namespace

REGISTER_COMPONENT(MediatorManager);

MediatorManager& MediatorManager::Create() {
    return Engine::SceneObject::Create("Mediator Manager").AddComponent<MediatorManager>();
}

void MediatorManager::RegisterMediator(std::unique_ptr<BaseMediator> mediator) {
    mediatorList.push_back(std::move(mediator));
}

void MediatorManager::DeregisterMediator(BaseMediator& mediator) {
    const auto entry = std::ranges::find(mediatorList, &mediator, &std::unique_ptr<BaseMediator>::get);
    if (entry == mediatorList.end()) {
        Engine::Log::Error("MediatorManager is trying to destroy null mediator  ");
        return;
    }
    // The move must come before the erase: the entry would otherwise destroy the mediator here,
    // while its own DestroyMediator is still on the call stack.
    StartRoutine(DestroyAtEndOfFrame(std::move(*entry)));
    mediatorList.erase(entry);
}

Engine::Ref<BaseMediator> MediatorManager::FindMediatorWithType(const std::type_info& mediatorType) const {
    for (const auto& entry : mediatorList) {
        BaseMediator& mediator = *entry;
        if (typeid(mediator) == mediatorType) return mediator;
    }
    return nullptr;
}

}  // namespace Vessa
