#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <span>
#include <vector>

namespace Engine::Simulation {

class Body;
class Hinge;
class PairTable;
struct Pair;

/// Hands the awake bodies with their contacts and hinges to Bullet's solver, which settles their velocities.
class Solver {
public:
    Solver();

    void Solve(std::span<Body* const> bodies, const PairTable& pairs, std::span<Hinge* const> hinges, float dt);

private:
    void Prepare(Pair& pair);

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btRigidBody ground{0.0f, nullptr, nullptr};  // Stands for everything that has no body.
    std::vector<btCollisionObject*> awake;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
};

}  // namespace Engine::Simulation
