#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "gameplay/ball/SphereBody.h"

namespace Engine {
class Collider;
class Rigidbody;
class SphereCollider;
struct Collision;
}  // namespace Engine

namespace Vessa {

namespace Shared {
class VessaTarget;
}

/// A body that a replayed run drags along its path, so that the ghost enters triggers and knocks course objects about
/// like a ball. It works out the air state of its target, which the replay does not record. All ghosts share the
/// events.
class PhysicalGhost final : public Engine::Component {
public:
    static inline Engine::Event<Shared::VessaTarget&, Engine::Collider&> OnSpawnpointTriggerEnter;
    static inline Engine::Event<Shared::VessaTarget&, Engine::Collider&> OnCollectableTriggerEnter;
    static inline Engine::Event<Engine::Collider&> OnExplosiveTriggerEnter;
    static inline Engine::Event<const Engine::Collision&, Engine::Rigidbody&> OnSphereCollision;
    static inline Engine::Event<> OnGhostRespawned;

    /// On an object of its own, "[Ghost][PhysicalSphere] <name>", on the ghosts' layer.
    static PhysicalGhost& Create(Shared::VessaTarget& target, const std::string& name);

    /// The replay jumped: the landing is not reported as a collision.
    void Respawned();
    [[nodiscard]] bool Equals(const Engine::Rigidbody& body) const;
    [[nodiscard]] Engine::Ref<Shared::VessaTarget> Target() const { return vessaTarget; }

private:
    void FixedUpdate() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnCollisionStay(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void UpdateAirState();

    Engine::Ref<Engine::SphereCollider> theCollider;
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    Engine::Ref<Engine::Rigidbody> rigidBody;
    bool isOnGround = false;
    bool isInAir = false;
    SphereAirborne airborne;
    bool ignoreNextCollision = false;
};

}  // namespace Vessa
