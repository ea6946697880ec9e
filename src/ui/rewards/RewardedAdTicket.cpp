/*
 * Runs a ticket badge's entrance and its idle motion. SetActive clears whatever was playing and,
 * when showing, grows the badge to double size and settles it at normal size before StartIdle
 * takes over with a loop. Both phases share one tween, so killing it stops either.
 */
#include "ui/rewards/RewardedAdTicket.h"

#include "engine/canvas/Image.h"

REGISTER_COMPONENT(RewardedAdTicket);

using Engine::Ease;

void RewardedAdTicket::Describe(Engine::Fields& fields) {
    fields("ticketImage", ticketImage);
}

void RewardedAdTicket::SetActive(bool state, float showDelay) {
    Engine::Transform& badge = GetTransform();
    tween.Kill();
    SetTicketAlpha(0.0f);
    badge.SetLocalRotation(Math::identity);
    badge.SetLocalScale(state ? 0.0f : 1.0f);
    if (!state) return;
    tween.Start(*this)
        .Delay(showDelay)
        .Scale(badge, 2.0f, 0.25f, Ease::OutQuad)
        .Join()
        .Progress(0.1f, Engine::Tween::defaultEase, [this](float alpha) { SetTicketAlpha(alpha); })
        .Scale(badge, 1.0f, 0.15f, Ease::InQuad)
        .Wait(1.0f)
        .OnComplete([this] { StartIdle(); });
}

void RewardedAdTicket::StartIdle() {
    Engine::Transform& badge = GetTransform();
    tween.Start(*this).Loop().Wait(0.3f);
    for (const float angle : {8.0f, -8.0f, 6.0f, -6.0f, 4.0f, 0.0f}) tween.RotateZ(badge, angle, 0.1f, Ease::InOutSine);
    // The pulse starts at 0.3 s together with the wiggle, and both end at 0.9 s: six turns of 0.1
    // s against two scalings of 0.3 s.
    tween.Wait(1.2f).At(0.3f).Scale(badge, 1.1f, 0.3f, Ease::Linear).At(0.6f).Scale(badge, 1.0f, 0.3f, Ease::Linear);
}

void RewardedAdTicket::SetTicketAlpha(float value) {
    constexpr float faintest = 0.01f;
    ticketImage->Object().SetActive(value > faintest);
    ticketImage->SetAlpha(value);
}
