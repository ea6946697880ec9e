/*
 * Runs the simulation and keeps the lists of what has changed between steps. Sync brings changed
 * fixtures and their places in the collider tree up to date, so Step and Show both begin with it.
 * Step then finds pairs and solid contacts, wakes what is touched, moves the bodies, tests the
 * triggers and calls the hooks last.
 */
#include "engine/physics/simulation/World.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Hinge.h"
#include "engine/physics/simulation/Reports.h"

namespace Engine::Simulation {
namespace {

constexpr float speedGainInAStep = 6.0f;  // m/s that a body is expected to gain at most

/// True when that woke a body.
bool PassOnMotion(const Pair& pair) {
    if (pair.a->IsDynamic() && pair.b->IsDynamic()) return pair.a->body->ShareRest(*pair.b->body);
    // CanMeet lets a solid pair through only if one side is dynamic, so pushed is the dynamic one
    // and has a body.
    const auto [pushed, pusher] = pair.a->IsDynamic() ? std::pair(pair.a, pair.b) : std::pair(pair.b, pair.a);
    if (!pusher->IsActive()) return false;
    // Waking a body that is already awake must not count, or WakeTouched would never come to an
    // end beside an active pusher.
    const bool slept = pushed->body->IsAsleep();
    pushed->body->Wake();
    return slept;
}

void Follow(const Transform& transform) {
    for (const auto& component : transform.Object().Components()) {
        if (const auto rigidbody = ComponentCast<Rigidbody>(*component)) rigidbody->Simulated().AdoptTransform();
        if (const auto collider = ComponentCast<Collider>(*component)) collider->Invalidate();
    }
}

}  // namespace

World& World::Instance() {
    static World world;
    return world;
}

void World::Remove(Fixture& fixture) {
    if (fixture.stale) std::erase(stale, &fixture);
    if (fixture.displaced) std::erase(displaced, &fixture);
    if (fixture.unbuilt) std::erase(unbuilt, &fixture);
    colliders.Remove(fixture);
    pairs.Forget(fixture);
}

void World::NoteDisplaced(Fixture& fixture) {
    if (!std::exchange(fixture.displaced, true)) displaced.push_back(&fixture);
}

void World::MoveUnwatched(const Rigidbody& rigidbody, const Vector3& position, const Quaternion& rotation) {
    // Only entries added by the call below are looked at. Those that belong to this body are
    // dropped, since Follow would make it adopt the pose set here; objects further down with a
    // rigidbody of their own stay in the list.
    const auto before = std::ssize(moved);
    rigidbody.GetTransform().SetPositionAndRotation(position, rotation);
    const auto carried = std::remove_if(moved.begin() + before, moved.end(), [&](const Ref<Transform>& transform) {
        Watch(*transform);
        return transform->Object().GetComponentInParent<Rigidbody>().Get() == &rigidbody;
    });
    moved.erase(carried, moved.end());
}

void World::Sync() {
    for (const Ref<Transform>& transform : moved)
        if (transform) Follow(*transform);
    moved.clear();
    for (Fixture* fixture : stale) {
        fixture->Refresh();
        if (fixture->shape.TakesLongToBuild() && !std::exchange(fixture->unbuilt, true)) unbuilt.push_back(fixture);
        colliders.Place(*fixture);
        NoteDisplaced(*fixture);
    }
    stale.clear();
}

bool World::CanMeet(const Fixture& first, const Fixture& second) const {
    // Two fixtures without a body compare equal here too, so scenery never meets scenery.
    if (first.body == second.body || (first.isTrigger && second.isTrigger)) return false;
    if (!Physics::LayersCollide(first.Layer(), second.Layer())) return false;
    // A trigger notices only solids that have a body, though that body need not be dynamic.
    if (first.isTrigger || second.isTrigger) return (first.isTrigger ? second : first).body != nullptr;
    const auto separates = [&](const Hinge* hinge) { return hinge->Separates(*first.body, *second.body); };
    return (first.IsDynamic() || second.IsDynamic()) &&
           !(first.body && second.body && std::ranges::any_of(hinges, separates));
}

void World::Step(float dt) {
    Sync();
    for (Body* body : bodies) body->BeginStep(dt);
    FindPairs(dt);
    contacts.FindSolidContacts(pairs);
    WakeTouched();
    // Emptied before bodies move and hooks run, so that whatever is displaced from then on waits
    // for the next step.
    for (Fixture* fixture : displaced) fixture->displaced = false;
    displaced.clear();

    MoveBodies(dt);
    // Triggers are tested where the bodies have ended up; solids are tested before the move,
    // because the solver needs their contacts.
    contacts.FindTriggerContacts(pairs);
    for (Body* body : bodies) body->EndStep(dt);
    for (const auto& pair : pairs) Report(*pair);
}

void World::FindPairs(float dt) {
    for (Fixture* fixture : displaced) ProposeNeighbours(*fixture, contactReach);
    for (Body* body : bodies) {
        if (body->IsMoving()) {
            // Pairs are found before the move, so the reach covers the way ahead: 10 m/s and a dt
            // of 0.02 s give 0.02 + 16 * 0.02 = 0.34 m.
            const float reach = contactReach + (body->Rigid().getLinearVelocity().length() + speedGainInAStep) * dt;
            for (Fixture* fixture : body->Fixtures()) ProposeNeighbours(*fixture, reach);
        }
    }
    pairs.Renew();
}

void World::ProposeNeighbours(Fixture& fixture, float reach) {
    if (!fixture.IsPresent()) return;
    btDbvtVolume region = fixture.shape.Bounds(fixture.pose);
    region.Expand(Splat(reach));
    colliders.Gather(region, neighbours);
    for (Fixture* neighbour : neighbours) {
        if (CanMeet(fixture, *neighbour)) pairs.Propose(fixture, *neighbour);
    }
}

void World::WakeTouched() {
    // A pass may wake a body whose other pairs were already visited, so passes repeat until one
    // wakes nothing.
    for (bool woke = true; woke;) {
        woke = false;
        for (Hinge* hinge : hinges) woke |= hinge->ShareRest();
        for (const auto& pair : pairs) {
            if (pair->touching && !pair->isTrigger) woke |= PassOnMotion(*pair);
        }
    }
}

void World::MoveBodies(float dt) {
    const btVector3 gravity = ToBullet(Physics::gravity);
    for (Body* body : bodies) {
        // Gravity goes in before the solver runs, which can then cancel it at the contacts.
        if (body->IsAwakeDynamic()) body->Accelerate(gravity, dt);
    }
    solver.Solve(bodies, pairs, hinges, dt);
    for (Body* body : bodies) {
        if (body->IsMoving()) body->Advance(dt);
    }
    // This needs a loop of its own: the guard tests a ball against other bodies' fixtures, which
    // must all have advanced first.
    for (Body* body : bodies) {
        if (body->IsAwakeDynamic()) guard.Guard(*body, colliders);
    }
}

void World::Show(float fraction) {
    Sync();
    for (Body* body : bodies) body->Show(fraction);
}

void World::BuildAhead() {
    // A large mesh's tree takes a few milliseconds: in the frame where the ball first reached it, that would be a
    // stutter. Placed meshes are built one after another instead, and as many in a frame as fit in a share of it.
    constexpr auto budget = std::chrono::milliseconds(2);
    const auto start = std::chrono::steady_clock::now();
    // The clock is read before each build and a build is not cut short, so the last one may run
    // past the budget.
    while (!unbuilt.empty() && std::chrono::steady_clock::now() - start < budget) {
        Fixture* const fixture = unbuilt.front();
        unbuilt.erase(unbuilt.begin());
        fixture->unbuilt = false;
        static_cast<void>(fixture->shape.Built());
    }
}

}  // namespace Engine::Simulation
