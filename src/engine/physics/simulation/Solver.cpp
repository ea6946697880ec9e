/*
 * Collects the bodies that can be pushed, their contacts and the hinges, and gives them to Bullet
 * in one call that leaves the new velocities in the bodies. Prepare first binds each manifold to
 * its two bodies and writes friction and bounce into its points. The three lists are refilled in
 * each call and hold borrowed pointers.
 */
#include "engine/physics/simulation/Solver.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/simulation/Body.h"
#include "engine/physics/simulation/Hinge.h"
#include "engine/physics/simulation/PairTable.h"

namespace Engine::Simulation {
namespace {

constexpr float slowestBounce = 2.0f;  // m/s
constexpr std::size_t usualCount = 128;

bool CanBePushed(const Fixture& fixture) {
    return fixture.body && fixture.body->IsAwakeDynamic();
}

const PhysicsMaterial& MaterialOf(const Fixture& fixture) {
    static const PhysicsMaterial standard;
    return fixture.collider.SharedMaterial() ? *fixture.collider.SharedMaterial() : standard;
}

}  // namespace

Solver::Solver() {
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_restitutionVelocityThreshold = slowestBounce;
    // Bullet leaves this much overlap alone, so resting shapes keep touching instead of parting
    // and meeting again.
    settings.m_linearSlop = restingDepth;
    // Overlaps are undone by moving, never by a push that would leave the body with speed.
    settings.m_splitImpulsePenetrationThreshold = 0.0f;
    awake.reserve(usualCount);
    manifolds.reserve(usualCount);
}

void Solver::Solve(std::span<Body* const> bodies, const PairTable& pairs, std::span<Hinge* const> hinges, float dt) {
    awake.clear();
    manifolds.clear();
    constraints.clear();
    for (Body* body : bodies) {
        if (body->IsAwakeDynamic()) awake.push_back(&body->Rigid());
    }
    for (const auto& pair : pairs) {
        // Forgetting a fixture clears touching, so testing that first keeps a null fixture from
        // being followed. Contacts in which neither side is an awake dynamic body are left out.
        if (pair->touching && !pair->isTrigger && (CanBePushed(*pair->a) || CanBePushed(*pair->b))) {
            Prepare(*pair);
            manifolds.push_back(&pair->manifold);
        }
    }
    for (Hinge* hinge : hinges) {
        if (btTypedConstraint* constraint = hinge->Prepare(ground, dt)) constraints.push_back(constraint);
    }
    if (manifolds.empty() && constraints.empty()) return;
    settings.m_timeStep = dt;
    solver.solveGroup(awake.data(), static_cast<int>(awake.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                      settings, nullptr, nullptr);
}

void Solver::Prepare(Pair& pair) {
    const btRigidBody& a = pair.a->body ? pair.a->body->Rigid() : ground;
    const btRigidBody& b = pair.b->body ? pair.b->body->Rigid() : ground;
    pair.manifold.setBodies(&a, &b);
    // Read here because the solver changes the velocities; the collision hooks get this value.
    // Spin is left out.
    pair.velocityOfBFromA = b.getLinearVelocity() - a.getLinearVelocity();

    const float friction = CombinedFriction(MaterialOf(*pair.a), MaterialOf(*pair.b));
    const float bounciness = CombinedBounciness(MaterialOf(*pair.a), MaterialOf(*pair.b));
    for (int i = 0; i < pair.manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = pair.manifold.getContactPoint(i);
        point.m_combinedFriction = friction;
        point.m_combinedRestitution = bounciness;
        // The normal points to A, so a positive product means closing in: a ball A falling at 5
        // m/s onto level ground gives 5, above the limit of 2, and a gap of 0.01 m becomes an
        // overlap of 0.002 m.
        if (bounciness > 0.0f && pair.velocityOfBFromA.dot(point.m_normalWorldOnB) > slowestBounce) {
            // The solver would spend part of the bounce on closing the gap.
            point.setDistance(std::min(point.getDistance(), -restingDepth));
        }
    }
}

}  // namespace Engine::Simulation
