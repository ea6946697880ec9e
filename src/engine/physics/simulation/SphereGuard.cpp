#include "engine/physics/simulation/SphereGuard.h"

#include <algorithm>
#include <optional>

#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/World.h"

namespace Engine::Simulation {
namespace {

constexpr std::size_t usualCount = 128;
constexpr float strideInRadii = 0.7f;
constexpr int mostStrides = 32;
constexpr int mostPushesInAStride = 3;  // a corner has three sides
constexpr float toleratedDepth = 2.0f * restingDepth;
/// What stands still this near the ball holds it against a push from what moves.
constexpr float groundReach = 0.01f;  // m

}  // namespace

SphereGuard::SphereGuard() {
    obstacles.reserve(usualCount);
    touches.reserve(usualCount);
}

void SphereGuard::Guard(Body& body, ColliderTree& colliders) {
    const Fixture* fixture = body.LoneSphere();
    if (!fixture || !fixture->IsPresent()) return;
    const btVector3 travel = body.LastTravel();
    btDbvtVolume region = fixture->shape.Bounds(fixture->pose);
    region.Expand(Splat(travel.length()));
    colliders.Gather(region, obstacles);
    std::erase_if(obstacles, [&](const Fixture* other) {
        return other->isTrigger || other->IsDynamic() || !World::Instance().CanMeet(*fixture, *other);
    });

    const float longestStride = fixture->shape.Radius() * strideInRadii;
    const int strides = 1 + static_cast<int>(std::min<float>(mostStrides, travel.length() / longestStride));
    PlacedShape sphere = fixture->Placed();
    sphere.pose.getOrigin() -= travel;
    bool pushed = false;
    for (int stride = 0; stride < strides; ++stride) {
        sphere.pose.getOrigin() += travel / static_cast<float>(strides);
        for (int push = 0; push < mostPushesInAStride && PushOutOfDeepest(sphere); ++push) pushed = true;
    }
    if (pushed) body.Shift((sphere.pose.getOrigin() - fixture->pose.getOrigin()) * body.Rigid().getLinearFactor());
}

bool SphereGuard::PushOutOfDeepest(PlacedShape& sphere) {
    // What stands still comes first: a ball that something moving presses against the ground slides out along the
    // ground where it can, or else lets the mover pass through it, but it is never pushed into the ground, where it
    // would be held.
    const auto gather = [&](bool moving, float reach) {
        touches.clear();
        for (const Fixture* obstacle : obstacles) {
            if ((obstacle->body != nullptr) == moving) FindTouches(sphere, obstacle->Placed(), reach, touches);
        }
    };
    const auto deepest = [&]() -> std::optional<Touch> {
        const auto found = std::ranges::min_element(touches, {}, &Touch::distance);
        if (found == touches.end() || found->distance > -toleratedDepth) return std::nullopt;
        return *found;
    };
    gather(false, 0.0f);
    if (const auto still = deepest()) {
        sphere.pose.getOrigin() -= still->normal * (still->distance + restingDepth);
        return true;
    }
    gather(true, 0.0f);
    const auto mover = deepest();
    if (!mover) return false;
    btVector3 push = -mover->normal * (mover->distance + restingDepth);
    gather(false, groundReach);
    for (const Touch& ground : touches) {
        const float into = push.dot(ground.normal);
        if (into < 0.0f) push -= ground.normal * into;
    }
    if (push.length() < restingDepth) return false;
    sphere.pose.getOrigin() += push;
    return true;
}

}  // namespace Engine::Simulation
