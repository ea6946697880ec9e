/*
 * Starts the bob and the optional sweep of light when enabled, and kills both when disabled. The
 * resting places are recorded once, and each start first returns everything to them, so repeated
 * starts do not add up to a drift.
 */
#include "ui/buttons/UIButtonAnimation.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(UIButtonAnimation);

namespace {

Engine::RectTransform& RectOf(Engine::Transform& transform) {
    return Engine::RectTransform::Of(transform.Object());
}

}  // namespace

void UIButtonAnimation::Describe(Engine::Fields& fields) {
    fields("shine", shine)("labelRT", labelRT);
}

void UIButtonAnimation::DoPressAnimation() {
    // Only the handler is called: the component stays enabled, and the tweens begin again at the
    // next OnEnable().
    OnDisable();
    ResetPositions();
}

void UIButtonAnimation::OnEnable() {
    constexpr float bobHeight = 20.0f;
    constexpr float bobSeconds = 0.5f;
    // Must come before the tweens, because it fills `rest`, which they read.
    ResetPositions();
    Engine::Tween(*this)
        .AnchorY(GetTransform(), rest->button.y + bobHeight, bobSeconds, Engine::Ease::InSine)
        .Join()
        .AnchorY(labelRT, rest->label.y + bobHeight, bobSeconds, Engine::Ease::InSine)
        .Yoyo();
    if (shine) Engine::Tween(*this).AnchorX(shine, -ShineReach(), 3.0f).Delay(0.5f).Loop();
}

void UIButtonAnimation::OnDisable() {
    Engine::Tween::KillAll(*this);
}

void UIButtonAnimation::ResetPositions() {
    if (!rest) {
        rest =
            Rest{RectOf(GetTransform()).AnchoredPosition(), labelRT ? RectOf(*labelRT).AnchoredPosition() : Vector2()};
    }
    RectOf(GetTransform()).SetAnchoredPosition(rest->button);
    if (shine) RectOf(*shine).SetAnchoredPosition({ShineReach(), 0.0f});
    if (labelRT) RectOf(*labelRT).SetAnchoredPosition(rest->label);
}

float UIButtonAnimation::ShineReach() const {
    constexpr float margin = 30.0f;
    // On a button 200 wide this gives 230, so the light runs from 230 to -230.
    return Engine::RectTransform::Of(Object()).Width() + margin;
}
