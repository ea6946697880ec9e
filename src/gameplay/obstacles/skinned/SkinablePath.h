#pragma once

// The skinned obstacles that travel a path on their schedule: sliders and moving spikes. Their kinematic body is their
// own, and carries the skin's colliders.

#include "engine/physics/Rigidbody.h"
#include "gameplay/obstacles/movers/PathFollower.h"
#include "gameplay/obstacles/skinned/Skinable.h"

namespace Vessa {

template <class Skins>
class SkinablePath : public Skinable<PathFollower, Skins> {
public:
    Engine::Ref<Engine::Rigidbody> rigidbody;

protected:
    void DescribePath(Engine::Fields& fields) {
        // Past the follower's own: its collider is the skin's.
        MovingObject::Describe(fields);  // NOLINT(bugprone-parent-virtual-call)
        fields("rigidbody", rigidbody);
        this->route.Describe(fields);
    }

    Engine::Rigidbody* Body() const override { return rigidbody.Get(); }
};

}  // namespace Vessa
