#pragma once

#include "foundation/scene/CachedComponent.h"

namespace Engine {
class Rigidbody;
}

namespace Vessa {

/// The trigger of an obstacle that acts on what enters it, on a child of the obstacle: it lets through the bodies of
/// the ball and of other obstacles, and hands them to its owner.
class ActorTrigger : public CachedComponent {
public:
    /// Whether the obstacles act on what this collider belongs to.
    static bool Accepts(const Engine::Collider& collider);

protected:
    /// Called with the accepted collider's body, which may be none.
    virtual void OnActorEnter(Engine::Rigidbody* /*actor*/) {}
    virtual void OnActorStay(Engine::Rigidbody* /*actor*/) {}

private:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerStay(Engine::Collider& other) override;
};

/// An `ActorTrigger` whose owner is a `Target`, which acts on what enters with `OnTrigger(actor)`.
template <class Target>
class EnterTrigger : public ActorTrigger {
public:
    void Describe(Engine::Fields& fields) override { fields("target", target); }

    Engine::Ref<Target> target;

private:
    void OnActorEnter(Engine::Rigidbody* actor) override {
        if (target) target->OnTrigger(actor);
    }
};

}  // namespace Vessa
