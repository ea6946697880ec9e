/*
 * Plays a ticket's flight, tear and fade as one tween. Show turns the stored screen position and a
 * fixed point of the screen into world points, flies the ticket between them, and deactivates the
 * object at the end. The starting position is read once in Show, so it has to be set before.
 */
#include "ui/rewards/RewardedAdTicketAni.h"

#include "engine/animation/Animator.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

REGISTER_COMPONENT(RewardedAdTicketAni);

void RewardedAdTicketAni::Describe(Engine::Fields& fields) {
    fields("theCamera", theCamera)("animator", animator)("ticket", ticket);
    fields("ticketL", ticketL)("ticketR", ticketR)("ticketSnap", ticketSnap);
}

void RewardedAdTicketAni::Show() {
    using Engine::Ease;
    constexpr float flightSeconds = 0.5f;
    constexpr Vector2 tearPoint{0.5f, 0.85f};  // of the screen

    Object().SetActive(true);
    // An earlier showing may have left the snap flag set and the parts faded, so both are put back
    // before the ticket flies.
    animator->SetBool("snap", false);
    SetAlpha(1.0f);
    ticket->SetPosition(ScreenToWorld(fromScreenPosition));
    // The move, turn and growth share the first 0.5 s. The snap follows at 0.6 s, and the fade
    // runs from 0.9 s to 1.2 s.
    tweenShow.Start(*this)
        .MoveInWorld(ticket, ScreenToWorld(tearPoint * Vector2(Engine::Screen::Size())), flightSeconds, Ease::OutSine)
        .Join()
        .RotateZ(ticket, -360.0f, flightSeconds, Ease::InOutQuad)
        .From(-62.0f)
        .Join()
        .Scale(ticket, 0.15f, flightSeconds, Ease::OutSine)
        .From(0.04f)
        .Wait(1.0f)
        .At(0.6f)
        .Call([this] { animator->SetBool("snap", true); })
        .At(0.9f)
        .Value(1.0f, 0.0f, 0.3f, Engine::Tween::defaultEase, [this](float alpha) { SetAlpha(alpha); })
        .OnComplete([this] { Object().SetActive(false); })
        .Seek(0.0f);
}

/// Where the point's ray meets the plane z = 0; the origin when it doesn't.
Vector3 RewardedAdTicketAni::ScreenToWorld(const Vector2& point) const {
    const Engine::Ray ray = theCamera->ScreenPointToRay(point);
    // Opposite signs mean that the ray heads towards the plane: origin z -10 and direction z 0.5
    // meet it at distance 20. The strict test also rules out a direction z of zero before the
    // division.
    const bool meets = ray.origin.z * ray.direction.z < 0.0f;
    return meets ? ray.PointAt(-ray.origin.z / ray.direction.z) : Math::zero;
}

void RewardedAdTicketAni::SetAlpha(float alpha) {
    for (const auto& part : {ticketL, ticketR, ticketSnap}) {
        const auto material = part->OwnMaterial();
        material->SetMainColor(material->MainColor().WithAlpha(alpha));
    }
}
