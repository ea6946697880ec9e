#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Vessa {

/// A ticket that waits on a spawnpoint; the ticket itself can fly off to the screen and be put back.
class TicketView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// One from the pool, not yet active.
    static Engine::Ref<TicketView> GetTicketView();
    static void ReleaseTicketView(TicketView& ticketView);

    void SetActive(bool active) { Object().SetActive(active); }
    /// The ticket back under its view, as it was made.
    void ResetTicketLocation();
    /// Its place on the spawnpoint is left: the glints and the pad go out.
    void LeavePlace();

    Engine::Ref<Engine::SceneObject> shadowCaster;
    Engine::Ref<Engine::SceneObject> ticketObject;
    Engine::Ref<Engine::ParticleSystem> particles;
    /// What marks the place of a waiting ticket; it stays behind, unseen, while the ticket flies.
    Engine::Ref<Engine::SceneObject> pad;

private:
    void Awake() override;

    Vector3 initTicketLocalPosition;
    Quaternion initTicketLocalRotation = Math::identity;
    Vector3 initTicketLocalScale = Math::one;
};

}  // namespace Vessa
