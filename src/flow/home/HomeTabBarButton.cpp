/*
 * Moves a tab between its resting and selected looks, either at once or through a tween that feeds
 * a progress of 0 to 1 into SetSelectTransition. SetSelected stores the start and end values which
 * each of those steps reads. Locking is a separate state, but both decide whether the tab can be
 * tapped. The badge blinks on a looped tween of its own, which ends when the tab becomes selected
 * or is disabled.
 */
#include "flow/home/HomeTabBarButton.h"

#include <numbers>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "flow/home/LevelIcon.h"

namespace Vessa {

REGISTER_COMPONENT(HomeTabBarButton);

namespace {

constexpr float selectedScale = 1.1666f;
constexpr float restingScale = 0.9f;
constexpr float selectSeconds = 0.25f;
constexpr float deselectSeconds = 0.15f;
/// The label shows only in the last part of a selection, and goes in the first part of a deselection.
constexpr float labelShare = 0.3f;
constexpr float blinkSeconds = 0.5f;
constexpr Color lockedTint{0.2f, 0.2f, 0.2f, 1.0f};

// Starts slowly and ends fast: halfway through, at 0.5, it has covered only about 0.29 of the way.
float SineIn(float t) {
    return 1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f);
}

// The reverse of SineIn, fast at first: at 0.5 it has already covered about 0.71.
float SineOut(float t) {
    return std::sin(t * std::numbers::pi_v<float> / 2.0f);
}

float Ease(float from, float to, float t, float (*curve)(float)) {
    return from + (to - from) * curve(t);
}

}  // namespace

void HomeTabBarButton::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("selectedBg", selectedBg)("iconContainer", iconContainer)("tabBarIcon", tabBarIcon)("icon", icon);
    fields("levelIcon", levelIcon)("label", label)("lockContainer", lockContainer)("lockLabel", lockLabel);
    fields("notificationContainer", notificationContainer)("icon0Y", icon0Y)("icon1Y", icon1Y);
}

// Sets the resting look directly, since SetSelected(false) returns early while isSelected is false
// and would not apply it.
void HomeTabBarButton::Init() {
    UIButton::Init();
    isSelected = false;
    selectedBg->color.a = 0.0f;
    iconContainer->SetAnchoredPosition({0.0f, icon0Y});
    iconContainer->GetTransform().SetLocalScale(Vector3(restingScale));
    SetLabelAlpha(0.0f);
    SetActiveNotification(false);
}

void HomeTabBarButton::SetSelected(bool state, bool instant) {
    // Runs before the early return, so selecting the same tab again still refreshes the rays after
    // the badge type has changed.
    if (levelIcon) levelIcon->OnSelected(state);
    if (state == isSelected) return;
    isSelected = state;
    // A locked tab stays out of reach when it is deselected: only unlocking it makes it tappable again.
    SetInteractable(!state && !isLocked);
    // Opening the tab counts as having seen what the badge announced.
    if (state) SetActiveNotification(false);
    // A transition still running would keep writing over the values set below.
    selectAni.Kill();

    const float y = state ? icon1Y : icon0Y;
    const float scale = state ? selectedScale : restingScale;
    const float alpha = state ? 1.0f : 0.0f;
    if (instant) {
        selectedBg->color.a = alpha;
        iconContainer->SetAnchoredPosition({0.0f, y});
        iconContainer->GetTransform().SetLocalScale(Vector3(scale));
        SetLabelAlpha(alpha);
        return;
    }
    // The start values are read from what is on screen, so a selection reversed halfway carries on
    // from there without a jump.
    startAlpha = selectedBg->color.a;
    endAlpha = alpha;
    startY = iconContainer->AnchoredPosition().y;
    startScale = iconContainer->GetTransform().LocalScale().x;
    endY = y;
    endScale = scale;
    // The tween itself is linear because SetSelectTransition applies the curves, a different one
    // for the label than for the rest.
    selectAni = Engine::Tween(*this).Value(0.0f, 1.0f, state ? selectSeconds : deselectSeconds, Engine::Ease::Linear,
                                           [this](float value) { SetSelectTransition(value); });
}

void HomeTabBarButton::SetSelectTransition(float value) {
    selectedBg->color.a = Ease(startAlpha, endAlpha, value, SineIn);
    iconContainer->SetAnchoredPosition({0.0f, Ease(startY, endY, value, SineIn)});
    iconContainer->GetTransform().SetLocalScale(Vector3(Ease(startScale, endScale, value, SineIn)));
    constexpr float labelSpeed = 1.0f / labelShare;
    float labelAlpha = 0.0f;
    if (isSelected && value >= 1.0f - labelShare) {
        // Stretches the last 0.3 of the progress to a full 0..1. When selecting from rest, a value
        // of 0.85 gives (0.85 - 0.7) / 0.3 = 0.5, and SineOut makes that an alpha of about 0.71.
        labelAlpha = Ease(startAlpha, endAlpha, (value - (1.0f - labelShare)) * labelSpeed, SineOut);
    } else if (!isSelected && value < labelShare) {
        // From a full selection, 0.15 gives 0.5 and an alpha of about 0.29; from 0.3 onwards the
        // label stays at 0.
        labelAlpha = Ease(startAlpha, endAlpha, value * labelSpeed, SineOut);
    }
    SetLabelAlpha(labelAlpha);
}

void HomeTabBarButton::SetActiveNotification(bool state) {
    // Ends the earlier loop first, so repeated calls never leave two loops toggling the same
    // badge.
    tweenNotification.Kill();
    HideNotificationContainer();
    if (!state || !notificationContainer) return;
    ShowNotificationContainer();
    // The badge is already visible here, so each round is half a second shown and half a second
    // hidden.
    tweenNotification = Engine::Tween(*this)
                            .Wait(blinkSeconds)
                            .Call([this] { HideNotificationContainer(); })
                            .Wait(blinkSeconds)
                            .Call([this] { ShowNotificationContainer(); })
                            .Loop();
}

void HomeTabBarButton::SetLocked(bool locked, int level) {
    SetLocked(locked, fmt::format("REACH\nLEVEL\n<size=26>{}</size>", level));
}

void HomeTabBarButton::SetLocked(bool locked, std::string_view text) {
    // A tab without a lock container cannot be locked: isLocked stays false and the tab remains
    // tappable. With one, lockLabel and icon must be set too.
    if (!lockContainer) return;
    lockContainer->Object().SetActive(locked);
    lockLabel->text = text;
    icon->color = locked ? lockedTint : Color::white;
    if (tabBarIcon) tabBarIcon->SetLocked(locked);
    SetInteractable(!locked);
    isLocked = locked;
}

void HomeTabBarButton::SetLabel(std::string_view text) {
    if (label) label->text = text;
}

void HomeTabBarButton::StartIconAnimation() {
    if (tabBarIcon) tabBarIcon->StartIconAnimation();
}

void HomeTabBarButton::StopIconAnimation() {
    if (tabBarIcon) tabBarIcon->StopIconAnimation();
}

void HomeTabBarButton::ShowNotificationContainer() {
    if (notificationContainer) notificationContainer->Object().SetActive(true);
}

void HomeTabBarButton::HideNotificationContainer() {
    if (notificationContainer) notificationContainer->Object().SetActive(false);
}

void HomeTabBarButton::OnDisable() {
    selectAni.Kill();
    StopIconAnimation();
    // The badge does not return by itself when the tab is enabled again;
    // SetActiveNotification(true) has to be called anew.
    SetActiveNotification(false);
    UIButton::OnDisable();
}

// The outline carries its own alpha and has to fade along with the text.
void HomeTabBarButton::SetLabelAlpha(float alpha) {
    if (!label) return;
    label->color.a = alpha;
    label->outlineColor.a = alpha;
}

std::string HomeTabBarButton::LabelText() const {
    return label ? label->text : std::string();
}

}  // namespace Vessa
