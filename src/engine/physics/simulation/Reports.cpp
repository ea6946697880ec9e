/*
 * Turns the change in a pair's contact since the last report into a phase and calls the matching
 * hook on both sides. Report picks the phase, SeenFrom makes a mirrored Collision for each side of
 * a solid pair, and Tell reaches the components of the collider's object, then those of its body's
 * object. Hooks may destroy what is being told, so references are tested again before each call.
 */
#include "engine/physics/simulation/Reports.h"

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/physics/simulation/Pair.h"

namespace Engine::Simulation {
namespace {

// The values index both hook arrays below, so the orders must match.
enum Phase { Enter, Stay, Exit };

constexpr std::array collisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                    &Component::OnCollisionExit};
constexpr std::array triggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};

/// A hook may add components or destroy the object, so the list is looked at anew each time.
template <class Hook>
void TellComponents(const Ref<SceneObject>& object, const Hook& hook) {
    for (std::size_t i = 0; object && i < object->Components().size();) {
        Component& component = *object->Components()[i];
        if (component.IsEnabled()) Guarded([&] { hook(component); });
        // A component destroyed by its own hook is taken to have left the list, which puts the
        // next one at this index; stepping on would skip it.
        if (component.IsAlive()) ++i;
    }
}

template <class Hook>
void Tell(const Ref<Collider>& collider, const Hook& hook) {
    if (!collider) return;
    const Ref<SceneObject> own = collider->Object();
    const Ref<Rigidbody> body = collider->AttachedRigidbody();
    // Null when the body sits on the collider's own object, whose components would otherwise be
    // told twice.
    const Ref<SceneObject> carrier = body && &body->Object() != own.Get() ? &body->Object() : nullptr;
    TellComponents(own, hook);
    TellComponents(carrier, hook);
}

void ReportTrigger(const Ref<Collider>& to, const Ref<Collider>& other, Phase phase) {
    Tell(to, [&](Component& component) {
        if (other) (component.*triggerHooks[phase])(*other);
    });
}

void ReportCollision(const Collision& collision, Phase phase) {
    Tell(collision.ownCollider, [&](Component& component) {
        if (collision.collider) (component.*collisionHooks[phase])(collision);
    });
}

Collision SeenFrom(const Pair& pair, bool fromA) {
    // The manifold's normal points from B to A and the velocity is B's relative to A. For B both
    // are negated, so each side gets a normal towards itself and the velocity of the other.
    const float side = fromA ? 1.0f : -1.0f;
    Collision collision;
    collision.ownCollider = fromA ? pair.colliderA : pair.colliderB;
    collision.collider = fromA ? pair.colliderB : pair.colliderA;
    collision.rigidbody = collision.collider->AttachedRigidbody();
    collision.relativeVelocity = FromBullet(pair.velocityOfBFromA) * side;
    for (int i = 0; i < pair.manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = pair.manifold.getContactPoint(i);
        collision.points[collision.contactCount++] = {FromBullet(point.m_positionWorldOnB),
                                                      FromBullet(point.m_normalWorldOnB) * side, point.getDistance()};
    }
    return collision;
}

}  // namespace

void Report(Pair& pair) {
    // Updated before any return, so an exit that cannot be told, as when a collider is gone, is
    // not tried again and Renew can end the pair.
    const bool wasTouching = std::exchange(pair.reported, pair.touching);
    if (!(pair.touching || wasTouching) || !pair.colliderA || !pair.colliderB) return;
    const Phase phase = !pair.touching ? Exit : (wasTouching ? Stay : Enter);

    if (pair.isTrigger) {
        // A pickup that switches its trigger off has not been left.
        if (!pair.IsWhole()) return;
        ReportTrigger(pair.colliderA, pair.colliderB, phase);
        ReportTrigger(pair.colliderB, pair.colliderA, phase);
    } else if (phase != Stay || pair.active) {
        // Both are made first, since the first side's hooks may end the contact.
        const std::array sides{SeenFrom(pair, true), SeenFrom(pair, false)};
        for (const Collision& side : sides) ReportCollision(side, phase);
    }
}

}  // namespace Engine::Simulation
