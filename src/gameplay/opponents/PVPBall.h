#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// The large ball that both sides push in the goal-ball mode.
// TODO(goal-ball): it is a level part, and sets `instance`
class PVPBall final : public Engine::Component {
public:
    /// Empty in every other mode.
    static inline Engine::Ref<PVPBall> instance;
};

}  // namespace Vessa
