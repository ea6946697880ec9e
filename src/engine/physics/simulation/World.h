#pragma once

#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/ColliderTree.h"
#include "engine/physics/simulation/ContactFinder.h"
#include "engine/physics/simulation/PairTable.h"
#include "engine/physics/simulation/Solver.h"
#include "engine/physics/simulation/SphereGuard.h"
#include "engine/scene/Transform.h"

namespace Engine::Simulation {

/// Every fixture, body and hinge, and the order of a step.
///
/// It is put together from Bullet's parts (tree, detectors, manifolds, solver) rather than from its ready-made world,
/// because layers, materials and contacts belong to each collider here and not to each body, and because a step must
/// cost nothing for the thousands of colliders that stand still.
class World {
public:
    static World& Instance();

    void Add(Body& body) { bodies.push_back(&body); }
    void Add(Hinge& hinge) { hinges.push_back(&hinge); }
    void Remove(Body& body) { std::erase(bodies, &body); }
    void Remove(Hinge& hinge) { std::erase(hinges, &hinge); }
    void Remove(Fixture& fixture);

    void RefreshLater(Fixture& fixture) { stale.push_back(&fixture); }
    /// Has the colliders and the body on this transform follow it from now on.
    void Watch(Transform& transform) { transform.ReportMovesTo(&moved); }
    /// Moves a body's transform without its own colliders taking that for someone else's doing.
    void MoveUnwatched(const Rigidbody& rigidbody, const Vector3& position, const Quaternion& rotation);
    void NoteDisplaced(Fixture& fixture);
    /// Catches up with what the scene has changed.
    void Sync();

    void Step(float dt);
    /// Puts the bodies' transforms at a fraction of the way through the last step.
    void Show(float fraction);
    /// Builds the placed shapes that take long, ahead of anything coming near them: as many as fit in a share of a
    /// frame, and at least one.
    void BuildAhead();

    ColliderTree& Colliders() { return colliders; }
    /// Whether two fixtures collide, or one senses the other.
    [[nodiscard]] bool CanMeet(const Fixture& first, const Fixture& second) const;

private:
    void FindPairs(float dt);
    void ProposeNeighbours(Fixture& fixture, float reach);
    void WakeTouched();
    void MoveBodies(float dt);

    std::vector<Body*> bodies;
    std::vector<Hinge*> hinges;
    std::vector<Fixture*> stale;
    std::vector<Fixture*> displaced;
    std::vector<Fixture*> unbuilt;
    std::vector<Fixture*> neighbours;
    std::vector<Ref<Transform>> moved;

    ColliderTree colliders;
    PairTable pairs;
    ContactFinder contacts;
    Solver solver;
    SphereGuard guard;
};

}  // namespace Engine::Simulation
