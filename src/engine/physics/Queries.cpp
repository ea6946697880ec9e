// The rays, casts and overlaps of `Physics`.

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/World.h"

namespace Engine::Physics {
namespace {

using namespace Simulation;

/// Valid until the next query.
std::span<Fixture* const> Candidates(const btDbvtVolume& region, LayerMask mask, Triggers triggers) {
    static std::vector<Fixture*> found;
    // Brings new and changed colliders into the tree first, or the search would miss them.
    World::Instance().Sync();
    World::Instance().Colliders().Gather(region, found);
    // The tree knows only boxes, so layers and triggers are sorted out here, before the costlier
    // exact tests.
    std::erase_if(found, [&](const Fixture* fixture) {
        return !mask.Contains(fixture->Layer()) || (fixture->isTrigger && triggers == Triggers::Ignore);
    });
    return found;
}

btTransform At(const Vector3& position) {
    return ToBullet(position, Math::identity);
}

/// The part of the ray, as two distances, on which a sphere can touch the fixture.
std::optional<std::pair<float, float>> StretchNear(const Fixture& fixture, const Ray& ray, float radius, float length) {
    constexpr float slack = 0.1f;  // m
    btDbvtVolume bounds = fixture.shape.Bounds(fixture.pose);
    // Grown by the radius, the box can be tested against the path of the sphere's centre alone.
    // The slack starts the cast a little before the surface.
    bounds.Expand(Splat(radius + slack));
    float enter = 0.0f;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        // Infinite along an axis that the ray does not move on, which is the right answer.
        const float toMin = (bounds.Mins()[axis] - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (bounds.Maxs()[axis] - ray.origin[axis]) / ray.direction[axis];
        // Each axis narrows the stretch to where the ray is between both faces. A box from 4 to 6
        // along the ray, with radius 0.5, grows to 3.4 and 6.6, which become enter and leave.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    // An empty stretch is a miss, so a cast of zero or negative length hits nothing.
    return enter < leave ? std::optional(std::pair(enter, leave)) : std::nullopt;
}

/// The hit's distance is a fraction of the way.
std::optional<RaycastHit> CastAgainst(const Fixture& fixture, const Vector3& from, const Vector3& to, float radius) {
    // A temporary object, as Bullet's single-target tests want one next to the shape and pose.
    btCollisionObject target;
    target.setWorldTransform(fixture.pose);
    target.setCollisionShape(fixture.shape.Built());
    const auto hitOf = [&](const auto& result) -> std::optional<RaycastHit> {
        if (!result.hasHit()) return std::nullopt;
        return RaycastHit{fixture.collider, FromBullet(result.m_hitPointWorld),
                          Math::Normalized(FromBullet(result.m_hitNormalWorld)), result.m_closestHitFraction};
    };
    // A radius of 0 takes Bullet's ray test below, which is how Raycast shares this path.
    if (radius > 0.0f) {
        const btSphereShape sphere(radius);
        btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
        btCollisionWorld::objectQuerySingle(&sphere, At(from), At(to), &target, fixture.shape.Built(), fixture.pose,
                                            result, 0.0f);
        return hitOf(result);
    }
    btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
    btCollisionWorld::rayTestSingle(At(from), At(to), &target, fixture.shape.Built(), fixture.pose, result);
    return hitOf(result);
}

/// Tells the fixtures that touch one sphere from those that are only near it.
class SphereProbe {
public:
    SphereProbe(const Vector3& center, float radius) : pose(At(center)) {
        const ColliderGeometry geometry{.kind = Shape::Kind::Sphere, .halfSize = Vector3(radius)};
        // The shape is rebuilt only when the radius differs from the last query's. Being shared,
        // it serves one probe at a time: a second one of another radius would change the first.
        if (!shape.Matches(geometry)) shape = Shape(geometry);
    }

    [[nodiscard]] btDbvtVolume Region() const { return shape.Bounds(pose); }

    // Uses the narrow test of the simulation itself with no margin. The result list is static, so
    // copies of the probe, such as an algorithm makes, stay cheap.
    bool operator()(const Fixture* fixture) const {
        touches.clear();
        FindTouches({shape, pose}, fixture->Placed(), 0.0f, touches);
        return !touches.empty();
    }

private:
    // Kept from query to query: balls ask in every step, and must not allocate.
    static inline Shape shape;
    static inline std::vector<Touch> touches;

    btTransform pose;
};

}  // namespace

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    return SphereCast(ray, 0.0f, maxDistance, mask, triggers);
}

std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    const Ray path{ray.origin, Math::Normalized(ray.direction)};
    // A ray without a direction leads nowhere, and would make every axis of StretchNear divide by
    // zero.
    if (path.direction == Math::zero) return std::nullopt;
    // Caps an infinite distance too, which would otherwise give the region an endless corner.
    float length = std::min(maxDistance, farthest);
    const std::array ends{ToBullet(path.origin), ToBullet(path.PointAt(length))};
    btDbvtVolume region = btDbvtVolume::FromPoints(ends.data(), static_cast<int>(ends.size()));
    region.Expand(Splat(radius));

    std::optional<RaycastHit> nearest;
    for (const Fixture* fixture : Candidates(region, mask, triggers)) {
        const auto stretch = StretchNear(*fixture, path, radius, length);
        // The shape is asked for only when the ray passes near it. One that has nothing built
        // can't be hit.
        if (!stretch || !fixture->shape.Built()) continue;
        const auto [enter, leave] = *stretch;
        if (const auto hit = CastAgainst(*fixture, path.PointAt(enter), path.PointAt(leave), radius)) {
            nearest = hit;
            // Turns the fraction of the stretch into metres from the origin: 0.03125 between 3.4
            // and 6.6 is 3.5. It also shortens the ray, so a later fixture can only replace this
            // hit by being nearer, and those that start beyond it are skipped without a cast.
            length = nearest->distance = Math::Lerp(enter, leave, hit->distance);
        }
    }
    return nearest;
}

bool CheckSphere(const Vector3& center, float radius, LayerMask mask, Triggers triggers) {
    const SphereProbe touches(center, radius);
    // Stops at the first touch, in contrast to OverlapSphere, which tests all candidates and keeps
    // their order.
    return std::ranges::any_of(Candidates(touches.Region(), mask, triggers), touches);
}

std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask, Triggers triggers) {
    const SphereProbe touches(center, radius);
    std::vector<Ref<Collider>> colliders;
    for (const Fixture* fixture : Candidates(touches.Region(), mask, triggers)) {
        if (touches(fixture)) colliders.emplace_back(fixture->collider);
    }
    return colliders;
}

}  // namespace Engine::Physics
