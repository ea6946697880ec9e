/*
 * Pulls the ball towards the ground with a force for each contact point in a physics step. While
 * the ball touches ground, the pull goes to the contacts themselves, and their points are
 * remembered. In the air, rays towards those points look for a surface within `raycastRange`. The
 * points stay until the next touch replaces them.
 */
#include "gameplay/ball/powerups/MagnetPowerup.h"

#include <limits>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/game/Layers.h"
#include "gameplay/ball/PhysicalSphere.h"

namespace Vessa {

REGISTER_COMPONENT(MagnetPowerup);

void MagnetPowerup::Describe(Engine::Fields& fields) {
    fields("magnetForce", magnetForce)("raycastRange", raycastRange);
}

void MagnetPowerup::Awake() {
    rigidBody = GetComponent<Engine::Rigidbody>();
    physicalSphereBehaviour = GetComponent<PhysicalSphere>();
    constexpr std::size_t usualContacts = 16;
    cachedCollisions.reserve(usualContacts);
    previousHitPoints.reserve(usualContacts * Engine::Collision::maxContacts);
}

Vector3 MagnetPowerup::AcrossMotion(const Vector3& pull, float leastSquaredSpeed) const {
    const Vector3 velocity = rigidBody->Velocity();
    if (Math::SqrLength(velocity) <= leastSquaredSpeed) return pull;
    // A pull of (0, -100, 0) at a velocity of (3, -4, 0) loses its part along the motion, (48,
    // -64, 0), and leaves (-48, -36, 0).
    return pull - Math::Project(pull, velocity);
}

void MagnetPowerup::FixedUpdate() {
    if (magnetForce <= 0.0f || !rigidBody || !physicalSphereBehaviour) return;
    cachedCollisions.clear();
    physicalSphereBehaviour->Contacts().GetCollisionsWithLayerMask(Layers::Ground, cachedCollisions);
    const Vector3 position = rigidBody->Position();

    if (!cachedCollisions.empty()) {
        previousHitPoints.clear();
        hasHitPoints = true;
        for (const Engine::Collision& collision : cachedCollisions) {
            for (const Engine::ContactPoint& contact : collision.Contacts()) {
                previousHitPoints.push_back(contact.point);
                const Vector3 pull = Math::Normalized(contact.point - position) * magnetForce;
                rigidBody->AddForce(AcrossMotion(pull, 1.0f));
            }
        }
        return;
    }
    if (!hasHitPoints) return;
    for (const Vector3& point : previousHitPoints) {
        const Engine::Ray ray{position, Math::Normalized(point - position)};
        if (const auto hit = Engine::Physics::Raycast(ray, raycastRange, Layers::Ground)) {
            // Along the surface's normal rather than the ray, so an old point off to one side
            // still pulls straight in. Here practically any motion counts, where the contacts need
            // more than 1 m/s.
            rigidBody->AddForce(AcrossMotion(hit->normal * -magnetForce, std::numeric_limits<float>::denorm_min()));
        }
    }
}

}  // namespace Vessa
