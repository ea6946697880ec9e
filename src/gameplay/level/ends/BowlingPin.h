#pragma once

#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"

namespace Engine {
class Rigidbody;
}

namespace Vessa {

class Checkpoint;

/// A pin that notices when it has been knocked over.
class BowlingPin final : public Engine::Component {
public:
    Engine::Rigidbody& TheRigidbody();
    /// Brings the body to rest where its transform is, and takes that as standing.
    void ResetRigidbody();
    /// Stands it up again at a pose in its parent's frame.
    void StandAt(const OrientedPoint& pose);

    static inline Engine::Event<Engine::Ref<Checkpoint>> OnActivated;

    /// Empty for the pins of a finish platform.
    Engine::Ref<Checkpoint> checkpoint;
    bool isActivated = false;

private:
    void Awake() override;
    void FixedUpdate() override;

    OrientedPoint initialPose;
    Engine::Ref<Engine::Rigidbody> rigidbody;
};

}  // namespace Vessa
