#pragma once

#include "engine/core/Ref.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/opponents/PhysicalOpponent.h"

namespace Vessa::AI {

class MLSphereAgentInterface;

/// One ball of a race: the real player (only its target), the training scene's mock player or a follow agent (an
/// opponent ball with its agent).
struct MLRaceParticipant {
    MLSphereAgentInterface* Agent = nullptr;
    Engine::Ref<Vessa::PhysicalOpponent> PhysicalOpponent;
    Engine::Ref<Shared::VessaTarget> RealPlayerVessaTarget;

    [[nodiscard]] Engine::Ref<Shared::VessaTarget> VessaTarget() const {
        if (RealPlayerVessaTarget) return RealPlayerVessaTarget;
        if (PhysicalOpponent) return Engine::Ref<Shared::VessaTarget>(&PhysicalOpponent->Target());
        return {};
    }
};

}  // namespace Vessa::AI
