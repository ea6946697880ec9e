/*
 * Keeps the simulation's copy of a collider in line with the scene. `Invalidate` marks it stale
 * and queues it with the world, and `Refresh` then reads shape, pose and carrying body from the
 * collider. From there on `FollowBody` derives the pose from the body alone, and may only be
 * called while there is one.
 */
#include "engine/physics/simulation/Fixture.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/World.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine::Simulation {
namespace {

std::uint32_t NextId() {
    static std::uint32_t last = 0;
    return ++last;
}

btTransform WorldPose(const Transform& transform, const Vector3& localCenter) {
    return ToBullet(transform.TransformPoint(localCenter), transform.Rotation());
}

}  // namespace

Fixture::Fixture(Collider& owner) : collider(owner), id(NextId()), isTrigger(owner.IsTrigger()) {
    World::Instance().Watch(collider.GetTransform());
    Invalidate();
}

Fixture::~Fixture() {
    World::Instance().Remove(*this);
    if (body) body->Detach(*this);
}

void Fixture::Invalidate() {
    // The flag keeps a fixture from being queued twice before `Refresh` clears it.
    if (!stale) {
        stale = true;
        World::Instance().RefreshLater(*this);
    }
}

void Fixture::Refresh() {
    stale = false;
    const Transform& transform = collider.GetTransform();
    if (ColliderGeometry geometry = collider.Geometry(transform.LossyScale()); !shape.Matches(geometry)) {
        shape = Shape(std::move(geometry));
    }
    pose = WorldPose(transform, collider.Center());

    const Ref<Rigidbody> carrier = collider.AttachedRigidbody();
    Body* const newBody = carrier && carrier->Simulated().IsInWorld() ? &carrier->Simulated() : nullptr;
    if (body && body != newBody) body->Detach(*this);
    if (newBody) {
        // Both poses come from transforms, not from the body's true pose, so the offset holds no
        // lag between the two. With the body shown at x = 10 and the collider at 12 the offset is
        // 2; a true pose of 10.5 then puts the fixture at 12.5.
        onBody = WorldPose(carrier->GetTransform(), Vector3(0.0f)).inverseTimes(pose);
        newBody->Attach(*this);
        FollowBody();
    }
}

void Fixture::FollowBody() {
    pose = body->Pose() * onBody;
}

int Fixture::Layer() const {
    return collider.Object().Layer();
}

bool Fixture::IsDynamic() const {
    return body && !body->IsKinematic();
}

bool Fixture::IsActive() const {
    return displaced || (body && body->IsMoving());
}

bool Fixture::IsPresent() const {
    return !body || body->DetectsCollisions();
}

}  // namespace Engine::Simulation
