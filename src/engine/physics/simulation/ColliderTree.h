#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

namespace Engine::Simulation {

struct Fixture;

/// Finds the fixtures in a region. Those that stand still cost nothing.
class ColliderTree {
public:
    /// Inserts the fixture, or follows it to its pose.
    void Place(Fixture& fixture);
    void Remove(Fixture& fixture);

    /// Replaces `found` with the fixtures that may reach into the region, ordered by id.
    void Gather(const btDbvtVolume& region, std::vector<Fixture*>& found);

private:
    btDbvt tree;
    btNodeStack stack;
    int insertsSinceBalance = 0;
};

}  // namespace Engine::Simulation
