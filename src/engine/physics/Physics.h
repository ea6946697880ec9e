#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

/// The settings of the simulation, and questions to it. Queries see the scene as it is now, however new its colliders
/// are.
namespace Physics {

inline constexpr Vector3 gravity{0.0f, -9.81f, 0.0f};
/// The length of a ray that has none.
inline constexpr float farthest = 10000.0f;

/// The layer matrix comes from the asset "Settings/Collisions", which lists for each layer those that it meets.
bool LayersCollide(int first, int second);

enum class Triggers { Include, Ignore };

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = farthest,
                                  LayerMask mask = LayerMask::Everything(), Triggers triggers = Triggers::Ignore);
std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = farthest,
                                     LayerMask mask = LayerMask::Everything(), Triggers triggers = Triggers::Ignore);
/// Whether anything touches the sphere.
bool CheckSphere(const Vector3& center, float radius, LayerMask mask = LayerMask::Everything(),
                 Triggers triggers = Triggers::Ignore);
/// Everything that touches the sphere, oldest collider first.
std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask = LayerMask::Everything(),
                                         Triggers triggers = Triggers::Include);

// For the runtime.

/// Moves the bodies on by one step, then reports contacts and triggers.
void Step(float seconds);
/// Puts the bodies' transforms at a fraction of the way through the last step.
void ShowPoses(float fraction);
/// Once a frame: prepares, within a share of the frame, what colliders that take long to build will need.
void BuildAhead();

}  // namespace Physics
}  // namespace Engine
