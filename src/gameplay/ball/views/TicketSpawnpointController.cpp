/*
 * Turns a waiting ticket on its spawnpoint and, on collection, flies it to a point of the screen.
 * SetView has to come first, as both placing and collecting work on the view. In flight only the
 * ticket object moves, as a child of the camera, while its view stays on the spawnpoint; when the
 * flight ends the ticket rejoins the view and both go to the pool.
 */
#include "gameplay/ball/views/TicketSpawnpointController.h"

#include "engine/render/Camera.h"
#include "foundation/scene/SceneExtensions.h"
#include "gameplay/ball/views/TicketView.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"

namespace Vessa {
namespace {

constexpr float flightSeconds = 0.4f;
/// How far before the camera the ticket ends its flight.
constexpr float cameraDistance = 1.5f;  // m

}  // namespace

REGISTER_COMPONENT(TicketSpawnpointController);

void TicketSpawnpointController::Show() {
    if (view) view->SetActive(true);
}

void TicketSpawnpointController::Hide() {
    if (view) view->SetActive(false);
}

void TicketSpawnpointController::SetOnSpawnpoint(Engine::Transform& spawnpoint) {
    // A flight still under way would go on moving the ticket after it is placed.
    tween.Kill();
    Engine::Transform& ticket = view->GetTransform();
    ticket.SetParent(&spawnpoint, false);
    ticket.SetLocalPosition(Math::zero);
    ticket.SetLocalRotation(Math::identity);
    ticket.SetLocalScale(1.0f);
    rotating = true;
}

void TicketSpawnpointController::Update() {
    if (rotating && view) view->GetTransform().Rotate({0.0f, 0.0f, rotationSpeed * Engine::Time::DeltaTime()});
}

void TicketSpawnpointController::StartCollectAnimation(Engine::Ref<Engine::Camera> camera, const Vector3& screenPos) {
    rotating = false;
    view->LeavePlace();
    parentCamera = camera;
    cameraUse = CameraUse(parentCamera);
    TelvaneX::ChangeLayerInChildren_(view->Object(), parentCamera->Object().Layer());
    Engine::Transform& ticket = view->ticketObject->GetTransform();
    // Keeping the world pose starts the flight where the ticket was. The local values read next
    // are then relative to the camera, as the end position is.
    ticket.SetParent(&parentCamera->GetTransform(), true);
    ticketStartPosition = ticket.LocalPosition();
    ticketStartRotation = ticket.LocalRotation();
    ticketStartScale = ticket.LocalScale();
    ticketEndPosition = VisualSphereTurntableController::CameraLocalPoint(*parentCamera, screenPos, cameraDistance);
    using Engine::Ease;
    // Joined, the turn, the scaling and the move run together, so the flight lasts 0.4 s in all.
    tween.Start(*this)
        .Rotate(ticket, ticketEndRotation, flightSeconds, Ease::OutSine)
        .Join()
        .Scale(ticket, ticketEndScale, flightSeconds, Ease::OutSine)
        .Join()
        .Move(ticket, ticketEndPosition, flightSeconds, Ease::OutSine)
        .Call([this] {
            TicketView::ReleaseTicketView(*view);
            cameraUse.Release();
        });
}

}  // namespace Vessa
