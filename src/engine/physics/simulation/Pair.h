#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/core/Ref.h"
#include "engine/physics/simulation/Fixture.h"

namespace Engine::Simulation {

constexpr float contactReach = 0.02f;   // m; shapes this close count as touching.
constexpr float restingDepth = 0.002f;  // m that shapes may sink into each other, which keeps a contact steady.

/// Two fixtures that are near each other, and what is known of their contact.
struct Pair {
    [[nodiscard]] bool IsWhole() const { return a && b; }

    std::uint64_t key = 0;
    Fixture* a = nullptr;  // Has the simpler shape. Either is null once its collider is switched off.
    Fixture* b = nullptr;
    Ref<Collider> colliderA;
    Ref<Collider> colliderB;
    bool isTrigger = false;
    bool active = false;  // Looked at in this step.
    bool touching = false;
    bool reported = false;                // The components have been told that it touches.
    btVector3 velocityOfBFromA{0, 0, 0};  // Before the step resolved the contact.
    btPersistentManifold manifold{nullptr, nullptr, 0, contactReach, contactReach};
};

}  // namespace Engine::Simulation
