#pragma once

#include "engine/scene/Component.h"
#include "flow/hub/BaseMediator.h"

namespace Vessa {

/// Owns the open mediators. A closed one is kept to the end of the frame, so that it can finish the call it closed in.
class MediatorManager final : public Engine::Component {
public:
    using Mediators = std::vector<std::unique_ptr<BaseMediator>>;

    static MediatorManager& Create();

    void RegisterMediator(std::unique_ptr<BaseMediator> mediator);
    void DeregisterMediator(BaseMediator& mediator);

    /// The first open mediator of exactly this class.
    [[nodiscard]] Engine::Ref<BaseMediator> FindMediatorWithType(const std::type_info& mediatorType) const;
    [[nodiscard]] const Mediators& DebugGetMediators() const { return mediatorList; }

private:
    void OnDestroy() override { mediatorList.clear(); }

    Mediators mediatorList;
};

}  // namespace Vessa
