#include "engine/physics/simulation/SphereGuard.h"

#include <algorithm>

#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/World.h"

namespace Engine::Simulation {
namespace {

constexpr std::size_t usualCount = 128;
constexpr float strideInRadii = 0.7f;
constexpr int mostStrides = 32;
constexpr int mostPushesInAStride = 3;  // a corner has three sides
constexpr float toleratedDepth = 2.0f * restingDepth;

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
    touches.clear();
    for (const Fixture* obstacle : obstacles) FindTouches(sphere, obstacle->Placed(), 0.0f, touches);
    const auto deepest = std::ranges::min_element(touches, {}, &Touch::distance);
    if (deepest == touches.end() || deepest->distance > -toleratedDepth) return false;
    sphere.pose.getOrigin() -= deepest->normal * (deepest->distance + restingDepth);
    return true;
}

}  // namespace Engine::Simulation
