/*
 * Runs two separate tweens, a bob of the face and a sweep of light, and restarts both when the
 * button is shown, enabled or has its interactable state set. Each start method first stops the
 * old tween and resets its part, then leaves it still if the button is not interactable or not
 * active. A press stops only the bob, and the release starts it again after its delay.
 */
#include "ui/buttons/UIButtonShine.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

namespace Vessa {
namespace {

constexpr float bobSeconds = 0.5f;
constexpr float sweepSeconds = 2.0f;
/// How far from the middle the light begins and ends, in widths of the button.
constexpr float shineReach = 0.7f;

}  // namespace

REGISTER_COMPONENT(UIButtonShine);

void UIButtonShine::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("autoMove", autoMove)("autoMoveDelay", autoMoveDelay)("shineDelay", shineDelay)("shine", shine)("bg", bg);
}

void UIButtonShine::Init() {
    UIButton::Init();
    // Taken before PaintBackground() can replace it with the disabled colour.
    if (bg) bgColor = bg->color;
}

void UIButtonShine::Show(bool instant) {
    UIButton::Show(instant);
    RestartAnimations();
}

void UIButtonShine::SetInteractable(bool state) {
    UIButton::SetInteractable(state);
    PaintBackground();
    RestartAnimations();
}

void UIButtonShine::OnPointerDown(const Engine::PointerEvent& event) {
    // StopBob() lifts a bobbing face to `moveOffset`, so it has to run before the base class
    // lowers the face to 0.
    StopBob();
    UIButton::OnPointerDown(event);
}

void UIButtonShine::OnPointerUp(const Engine::PointerEvent& event) {
    UIButton::OnPointerUp(event);
    StartBob();
}

void UIButtonShine::SetBgColor(Color color) {
    // Remembered even while the button is disabled, and painted once it is interactable again.
    bgColor = color;
    PaintBackground();
}

void UIButtonShine::OnDisable() {
    UIButton::OnDisable();
    StopBob();
    StopShine();
}

void UIButtonShine::RestartAnimations() {
    StartBob();
    StartShine();
}

void UIButtonShine::StartBob() {
    StopBob();
    if (!autoMove || !moveTarget || !IsInteractable() || !IsActiveAndEnabled()) return;
    bob.Start(*this)
        .Value(moveOffset, 0.0f, bobSeconds, Engine::Ease::InSine, [this](float y) { moveTarget->SetAnchoredY(y); })
        .Delay(autoMoveDelay)
        .Yoyo();
}

void UIButtonShine::StopBob() {
    bob.Kill();
    // Without `autoMove` the face is left to MoveFace() alone.
    if (autoMove && moveTarget) moveTarget->SetAnchoredY(moveOffset);
}

void UIButtonShine::StartShine() {
    StopShine();
    if (!shine || !IsInteractable() || !IsActiveAndEnabled()) return;
    // The width is read at every step, so the sweep follows a resized button. At width 200 it runs
    // from -140 to 140.
    const auto place = [this](float share) { shine->SetAnchoredX(share * Rect().Width()); };
    sweep.Start(*this)
        .Value(-shineReach, shineReach, sweepSeconds, Engine::Ease::InQuad, place)
        .Delay(shineDelay)
        .Loop();
}

void UIButtonShine::StopShine() {
    sweep.Kill();
    if (shine) shine->SetAnchoredX(-shineReach * Rect().Width());
}

void UIButtonShine::PaintBackground() {
    if (bg) bg->color = IsInteractable() ? bgColor : notInteractableColor;
}

}  // namespace Vessa
