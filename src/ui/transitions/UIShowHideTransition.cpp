/*
 * Drives a single value between hidden and shown. Show and Hide animate it through AnimateTo, and
 * each step goes through SetTransitionValue, which switches the object and lets the subclass draw
 * it in Apply.
 */
#include "ui/transitions/UIShowHideTransition.h"

REGISTER_COMPONENT(UIShowHideTransition);

void UIShowHideTransition::Describe(Engine::Fields& fields) {
    fields("showDelay", showDelay)("showDuration", showDuration)("showEase", showEase);
    fields("hideDuration", hideDuration)("hideEase", hideEase);
}

void UIShowHideTransition::Show() {
    // Active at once, so that the owner can fill it in, though not yet to be seen.
    constexpr float barelyThere = 0.0001f;
    if (transitionValue < barelyThere) SetTransitionValue(barelyThere);
    AnimateTo(1.0f, showDuration, showEase).Delay(showDelay).OnStart([this] { OnShowStarted(); }).OnComplete([this] {
        OnShowFinished();
    });
}

void UIShowHideTransition::Hide() {
    AnimateTo(0.0f, hideDuration, hideEase).OnStart([this] { OnHideStarted(); }).OnComplete([this] {
        OnHideFinished();
    });
}

void UIShowHideTransition::SetTransitionValue(float value) {
    // Init must see the object before Apply changes it, since it notes the shown look.
    EnsureInitialized();
    transitionValue = value;
    Object().SetActive(value > 0.0f);
    Apply(transitionValue);
}

void UIShowHideTransition::JumpTo(float value) {
    // A tween left running would overwrite the value with its next step.
    StopTween();
    SetTransitionValue(value);
}

void UIShowHideTransition::EnsureInitialized() {
    // The flag is set before Init runs, so a nested call cannot start it again.
    if (!std::exchange(initialized, true)) Init();
}

Engine::Tween& UIShowHideTransition::AnimateTo(float target, float fullDuration, Engine::Ease ease) {
    EnsureInitialized();
    const float start = transitionValue;
    // The time shrinks with the distance: from 0.4 to 1 with a full duration of 0.1 s takes 0.06
    // s.
    return tween.Start(*this).Value(
        start, target, std::abs(target - start) * fullDuration, ease, [this, start, target](float value) {
            // A show's first moment must not switch the object off again.
            SetTransitionValue(target > 0.0f ? std::max(value, std::min(start, target)) : value);
        });
}
