#pragma once

#include <optional>

#include "engine/core/Ray.h"

/// Rays against points and spheres.
namespace TelvaneX::GeometryUtils {

struct RayHit {
    float distance = 0.0f;
    Vector3 point;
};

/// The distance to the whole line, behind the ray's origin too.
float GetDistanceToRay(const Vector3& point, const Engine::Ray& ray);

/// A ray that starts inside the sphere hits it at its origin.
std::optional<RayHit> IntersectRaySphere(const Engine::Ray& ray, const Vector3& sphereOrigin, float sphereRadius);

}  // namespace TelvaneX::GeometryUtils
