#pragma once

#include <vector>

#include "engine/physics/simulation/Narrowphase.h"

namespace Engine::Simulation {

class Body;
class ColliderTree;
struct Fixture;

/// Keeps a fast ball from sinking into, or passing through, whatever it cannot push.
///
/// It retraces the ball's step in strides shorter than its radius and slides it along what it meets. The velocity is
/// left alone, so the next step finds the ball on the surface at full speed, and bounces and reports the hit as usual.
class SphereGuard {
public:
    SphereGuard();

    void Guard(Body& body, ColliderTree& colliders);

private:
    /// False when the sphere overlaps nothing.
    bool PushOutOfDeepest(PlacedShape& sphere);

    std::vector<Fixture*> obstacles;
    std::vector<Touch> touches;
};

}  // namespace Engine::Simulation
