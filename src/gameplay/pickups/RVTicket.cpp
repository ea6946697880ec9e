/*
 * Shows, hides and collects a ticket that rises before it vanishes. Collect closes the trigger
 * first, then SetCollected does the hiding, either at once or when the rise ends.
 */
#include "gameplay/pickups/RVTicket.h"

#include "engine/physics/Collider.h"
#include "foundation/resources/ResourceHandler.h"

namespace Vessa {

REGISTER_COMPONENT(RVTicket);

void RVTicket::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("ticket", ticket)("isCollected", isCollected);
}

void RVTicket::SetCollected(bool state) {
    isCollected = state;
    EnablePhysics(!state);
    // Stopped before the pose is restored; a rise still running would move the ticket again and
    // then hide it through its final call.
    StopTweens();
    if (!ticket) return;
    ticket->SetActive(!state);
    if (state) return;
    ticket->GetTransform().SetLocalPosition(Math::zero);
    ticket->GetTransform().SetLocalRotation(Math::identity);
}

void RVTicket::Collect(bool instant) {
    // Marked and closed to the ball now rather than after the 0.2 s rise, so the ticket is not
    // offered again on its way up.
    isCollected = true;
    EnablePhysics(false);
    if (instant || !ticket) return SetCollected(true);
    Engine::Transform& shown = ticket->GetTransform();
    rise.Start(*this)
        .MoveInWorld(shown, shown.Position() + Math::up * riseHeight, riseSeconds, Engine::Ease::InSine)
        .Call([this] { SetCollected(true); });
}

void RVTicket::EnablePhysics(bool state) {
    if (triggerCollider) triggerCollider->SetEnabled(state);
}

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::RVTicket> GetRVTicket() {
    return LoadComponent<Vessa::RVTicket>("Prefabs/_Level/RVTicket", "RVTicket");
}

}  // namespace ResourceHandler
