#pragma once

#include <cstdint>

#include "engine/physics/simulation/Narrowphase.h"
#include "engine/physics/simulation/Shape.h"

namespace Engine {
class Collider;
}

namespace Engine::Simulation {

class Body;

/// An enabled collider as the simulation sees it.
struct Fixture {
    explicit Fixture(Collider& owner);
    ~Fixture();
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    /// Asks for `Refresh` before the next step or query.
    void Invalidate();
    /// Reads the collider's shape, pose and body anew.
    void Refresh();
    void FollowBody();

    [[nodiscard]] PlacedShape Placed() const { return {shape, pose}; }
    [[nodiscard]] int Layer() const;
    [[nodiscard]] bool IsDynamic() const;
    /// Whether its contacts can have changed since the last step.
    [[nodiscard]] bool IsActive() const;
    /// False while its body detects no collisions.
    [[nodiscard]] bool IsPresent() const;

    Collider& collider;
    const std::uint32_t id;  // Rises with each new fixture. Everything that is reported is ordered by it.
    const bool isTrigger;
    Shape shape;
    Body* body = nullptr;
    btTransform onBody = btTransform::getIdentity();
    btTransform pose = btTransform::getIdentity();
    btDbvtNode* leaf = nullptr;
    int pairCount = 0;
    bool stale = false;
    bool displaced = false;  // Put somewhere else since the last step, other than by the simulation.
    bool unbuilt = false;    // Waits for its shape to be built ahead of need.
};

}  // namespace Engine::Simulation
