#pragma once

#include "engine/core/Event.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace Engine {
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace Vessa {

/// One ball of the pachinko board. It falls under a gravity of its own, tells every board what it strikes, and takes
/// itself away in a target. A ball that rattles between two pieces is damped, and one that is stuck there is kicked
/// aside.
class PachinkoBall final : public Engine::Component {
public:
    static constexpr float bounceBackDamping = 0.666f;
    static constexpr int stuckContacts = 10;
    static constexpr float stuckKick = 100.0f;    // m/s² along +x, for one step
    static constexpr float restingSpeed = 0.2f;   // m/s
    static constexpr float restingNudge = 15.0f;  // m/s²

    /// Every board hears every ball.
    static inline Engine::Event<PachinkoBall&, Engine::Collider&> OnHitTarget;
    static inline Engine::Event<PachinkoBall&, const Engine::Collision&> OnHitOther;

    void Describe(Engine::Fields& fields) override;
    [[nodiscard]] float GetSize() const;

    Engine::Ref<Engine::Rigidbody> theRigidbody;
    Engine::Ref<Engine::SphereCollider> theCollider;
    Vector3 fakeGravity{0.0f, -20.0f, 0.0f};
    float dropTime = 0.0f;
    [[nodiscard]] int SameCollidersHit() const { return sameCollidersHit; }

    /// What a contact with a solid collider does to the ball; the physics hook and the tests call it.
    void HandleContact(const Engine::Collision& collision);

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override { HandleContact(collision); }
    void OnTriggerEnter(Engine::Collider& other) override;
    void Shift(Engine::Collider& collider);

    Engine::Ref<Engine::Collider> lastHitCollider;
    Engine::Ref<Engine::Collider> prevHitCollider;
    int sameCollidersHit = 0;
};

}  // namespace Vessa
