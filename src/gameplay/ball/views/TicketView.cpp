/*
 * Keeps ticket views in one pool for each run and restores a view before it goes back. Awake
 * records how the ticket object lies under its view; a collection then hides the pad, stops the
 * particles and takes the ticket object elsewhere. Releasing undoes this, so the next user gets a
 * complete ticket.
 */
#include "gameplay/ball/views/TicketView.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/PerRun.h"
#include "foundation/pools/GameObjectsPool.h"

namespace Vessa {
namespace {

Engine::Ref<Telvane::GameObjectsPool>& Pool() {
    return Engine::PerRun<Engine::Ref<Telvane::GameObjectsPool>>();
}

}  // namespace

REGISTER_COMPONENT(TicketView);

void TicketView::Describe(Engine::Fields& fields) {
    fields("shadowCaster", shadowCaster)("ticketObject", ticketObject)("particles", particles)("pad", pad);
}

void TicketView::Awake() {
    if (!ticketObject) return;
    const Engine::Transform& ticket = ticketObject->GetTransform();
    initTicketLocalPosition = ticket.LocalPosition();
    initTicketLocalRotation = ticket.LocalRotation();
    initTicketLocalScale = ticket.LocalScale();
}

Engine::Ref<TicketView> TicketView::GetTicketView() {
    // The pool is made at the first request of a run, from the ticket's template.
    if (!Pool())
        Pool() =
            Telvane::GameObjectsPool::Create(Engine::Assets::Load<Engine::Template>("Prefabs/_Level/TicketView"), 0);
    const auto ticket = Pool()->Get();
    return ticket ? ticket->GetComponent<TicketView>() : nullptr;
}

void TicketView::ReleaseTicketView(TicketView& ticketView) {
    // Comes before pooling, because after a flight the ticket object still hangs under the camera
    // and would not follow its view.
    ticketView.ResetTicketLocation();
    if (Pool()) Pool()->Release(&ticketView.Object());
}

void TicketView::LeavePlace() {
    if (pad) pad->SetActive(false);
    if (particles) particles->Stop();
}

void TicketView::ResetTicketLocation() {
    // The glints start again as the ticket is next shown.
    if (pad) pad->SetActive(true);
    if (!ticketObject) return;
    Engine::Transform& ticket = ticketObject->GetTransform();
    // The parent goes first, since the recorded pose is local to the view.
    ticket.SetParent(&GetTransform(), false);
    ticket.SetLocalPosition(initTicketLocalPosition);
    ticket.SetLocalRotation(initTicketLocalRotation);
    ticket.SetLocalScale(initTicketLocalScale);
}

}  // namespace Vessa
