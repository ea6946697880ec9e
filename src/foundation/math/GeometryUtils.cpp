/*
 * Measures rays against a point and a sphere with dot and cross products, keeping no state.
 */
#include "foundation/math/GeometryUtils.h"

namespace TelvaneX::GeometryUtils {

// The cross product's length grows with the direction's, so dividing by that lets the direction
// have any length but zero.
float GetDistanceToRay(const Vector3& point, const Engine::Ray& ray) {
    return Math::length(Math::cross(point - ray.origin, ray.direction)) / Math::length(ray.direction);
}

// Solves the quadratic with a leading coefficient of one, which presumes a unit direction. From 5
// away, heading straight at a sphere of radius 2: `along` is -5, `outside` 21, the discriminant 4
// and the distance 3.
std::optional<RayHit> IntersectRaySphere(const Engine::Ray& ray, const Vector3& sphereOrigin, float sphereRadius) {
    const Vector3 fromCentre = ray.origin - sphereOrigin;
    const float along = Math::dot(fromCentre, ray.direction);
    const float outside = Math::SqrLength(fromCentre) - sphereRadius * sphereRadius;
    const float discriminant = along * along - outside;
    if ((outside > 0.0f && along > 0.0f) || discriminant < 0.0f) return std::nullopt;

    // From inside, the nearer root lies behind the origin, so it is raised to 0.
    const float distance = std::max(-along - std::sqrt(discriminant), 0.0f);
    return RayHit{distance, ray.PointAt(distance)};
}

}  // namespace TelvaneX::GeometryUtils
