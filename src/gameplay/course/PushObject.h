#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// Something loose on the course that the ball can shove aside.
// TODO(obstacles): all but its event
class PushObject : public Engine::Component {
public:
    /// One has blown up: its position and the radius of the blast.
    static inline Engine::Event<const Vector3&, float> OnExplosion;
};

}  // namespace Vessa
