/*
 * Plays a looping hand stroke while the hint is shown. A tween feeds progress from 0 to 1 into
 * SetHandTransition, which sets place and opacity, while Update separately turns the container
 * towards the target. An owner can hide the hint at once with Hide, or set doHide and let the
 * stroke finish first.
 */
#include "flow/run/ScreenGameplayHelp.h"

#include "engine/animation/Ease.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenGameplayHelp);

float ScreenGameplayHelp::AngleBetween(Vector3 ballOnScreen, Vector3 targetOnScreen) {
    constexpr float tiny = 1e-15f;
    const Vector3 way = targetOnScreen - ballOnScreen;
    const float length = glm::length(way);
    float angle = 0.0f;
    // The clamp keeps rounding from pushing the ratio past 1, where acos has no result. A way of
    // (3, 4, 0) gives acos(0.6), about 53 degrees.
    if (length >= tiny) angle = glm::degrees(std::acos(std::clamp(way.x / length, -1.0f, 1.0f)));
    return targetOnScreen.z < 0.0f ? angle - 180.0f : angle;
}

float ScreenGameplayHelp::HandAlphaAt(float value) {
    constexpr float appear = 0.1f;
    constexpr float vanishFrom = 0.95f;
    constexpr float unseen = 0.001f;
    float alpha = 1.0f;
    // Both ends fade evenly: progress 0.05 gives 0.5, and so does 0.975.
    if (value < appear) alpha = std::clamp(value / appear, 0.0f, 1.0f);
    if (value > vanishFrom) alpha = std::clamp((1.0f - value) / (1.0f - vanishFrom), 0.0f, 1.0f);
    return alpha < unseen ? 0.0f : alpha;
}

void ScreenGameplayHelp::Describe(Engine::Fields& fields) {
    fields("handContainer", handContainer)("hand", hand)("handImage", handImage)("handTrail", handTrail);
    fields("label", label)("ball", ball)("target", target)("gameCamera", gameCamera)("rotate", rotate);
}

void ScreenGameplayHelp::Show(bool instant) {
    UIItem::Show(instant);
    // Turned at once, since Update only eases and would show the hand swinging round from its old
    // angle.
    if (rotate) handContainer->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, GetAngle()});
    // A request left from an earlier showing would hide the hint after its first stroke.
    doHide = false;
    ShowLabel(true);
    StartHand();
}

void ScreenGameplayHelp::Hide(bool instant) {
    UIItem::Hide(instant);
    StopHand();
}

void ScreenGameplayHelp::ShowLabel(bool state) {
    if (label) label->Object().SetActive(state);
}

float ScreenGameplayHelp::GetAngle() const {
    if (!ball || !target || !gameCamera) return 0.0f;
    return AngleBetween(gameCamera->WorldToScreenPoint(ball->GetTransform().Position()),
                        gameCamera->WorldToScreenPoint(target->GetTransform().Position()));
}

void ScreenGameplayHelp::Update() {
    constexpr float turnRate = 4.0f;
    if (!rotate || !ball || !target || !gameCamera) return;
    Engine::Transform& container = handContainer->GetTransform();
    const Quaternion towards = Math::Euler(0.0f, 0.0f, GetAngle());
    // Each frame covers a share of the turn that is left, about 7 percent at 60 frames a second.
    // The lerp shortens the quaternion, hence the normalize.
    container.SetLocalRotation(glm::normalize(
        glm::lerp(container.LocalRotation(), towards, std::clamp(Engine::Time::DeltaTime() * turnRate, 0.0f, 1.0f))));
}

void ScreenGameplayHelp::StartHand() {
    constexpr float rest = 0.5f;
    handTween.Start(*this)
        .Progress(strokeSeconds, Engine::Ease::Linear, [this](float value) { SetHandTransition(value); })
        .Call([this] {
            SetHandTransition(0.0f);
            // Cleared after the hand has jumped back to the start, so that the trail draws no line
            // across the screen.
            if (handTrail) handTrail->Clear();
        })
        .Wait(rest)
        .Loop();
}

void ScreenGameplayHelp::StopHand() {
    handTween.Kill();
    // Progress 1 makes the hand unseen. With doHide set it also passes the hide test, so isVisible
    // must be false by then or Hide and StopHand would call each other.
    SetHandTransition(1.0f);
}

void ScreenGameplayHelp::SetHandTransition(float value) {
    constexpr float hideAt = 0.998f;
    // The place is eased but the opacity is not: at progress 0.5 the hand is already at 150 of
    // 300.
    const float x = Engine::Eased(-reach, reach, value, Engine::Ease::OutQuad);
    hand->SetAnchoredPosition({x, 0.0f});
    if (handImage) handImage->SetAlpha(HandAlphaAt(value));
    if (value > hideAt && doHide && isVisible) Hide(false);
}

}  // namespace Vessa
