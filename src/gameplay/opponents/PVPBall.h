#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// The large ball that both sides push in the goal-ball mode.
// TODO(goal-ball): the goal-ball mode: a level part that sets `instance`, comes back when it drops out of the arena
// and holds still while the level is paused
class PVPBall final : public Engine::Component {
public:
    /// Empty in every other mode.
    static inline Engine::Ref<PVPBall> instance;
};

}  // namespace Vessa
