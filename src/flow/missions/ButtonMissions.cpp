/*
 * Plays the check of a finished mission on the missions button, either as a cross-fade on the spot
 * or as a flight in and out. Init has to come first: it finds the canvas groups of the two faces
 * and records the resting position that Show later restores. Both forms run on the one
 * checkAnimation, which is killed before each start and on disable, so no two sequences write the
 * same alpha, fill or position.
 */
#include "flow/missions/ButtonMissions.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "ui/effects/CheckmarkMask.h"

namespace Vessa {

REGISTER_COMPONENT(ButtonMissions);

namespace {

// The flight comes in from beyond the right edge, where the button stands at home, and goes back there.
constexpr Vector2 flightAway{250.0f, -120.0f};
constexpr Vector2 flightShown{-46.0f, -120.0f};
constexpr float flightTilt = -20.0f;  // degrees about the view axis

// An existing group is reused and a missing one added, so a face can fade whether or not its
// object came with a group.
Engine::CanvasGroup& GroupOf(Engine::RectTransform& rect) {
    if (const Engine::Ref<Engine::CanvasGroup> group = rect.Object().GetComponent<Engine::CanvasGroup>()) return *group;
    return rect.Object().AddComponent<Engine::CanvasGroup>();
}

}  // namespace

void ButtonMissions::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("listContainer", listContainer)("checkContainer", checkContainer)("checkmark", checkmark);
    fields("buttonNotification", buttonNotification);
}

void ButtonMissions::Init() {
    UIButton::Init();
    if (listContainer) listGroup = GroupOf(*listContainer);
    if (checkContainer) checkGroup = GroupOf(*checkContainer);
    homePosition = Rect().AnchoredPosition();
}

void ButtonMissions::Show(bool instant) {
    // A flight stopped midway leaves the button off its place and tilted; this and the rotation
    // below undo that. Until Init has run there is no position to restore.
    if (homePosition) Rect().SetAnchoredPosition(*homePosition);
    UIButton::Show(instant);
    checkAnimation.Kill();
    if (checkContainer) checkContainer->Object().SetActive(false);
    SetInteractable(true);
    GetTransform().SetLocalRotation(Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    SetCheckAlpha(0.0f);
}

void ButtonMissions::StartNotification() {
    if (buttonNotification) buttonNotification->SetActive(true);
}

void ButtonMissions::StopNotification() {
    if (buttonNotification) buttonNotification->SetActive(false);
}

bool ButtonMissions::IsChecking() const {
    return checkAnimation.IsPlaying();
}

void ButtonMissions::ShowCheckNotification(bool inPlace) {
    checkAnimation.Kill();
    if (inPlace) {
        if (checkContainer) checkContainer->Object().SetActive(true);
        SetCheckFill(0.0f);
        SetCheckAlpha(0.0f);
        checkAnimation.Start(*this)
            .Wait(0.5f)
            .Value(0.0f, 1.0f, 0.3f, Engine::Ease::Linear, [this](float alpha) { SetCheckAlpha(alpha); })
            .Value(0.0f, 1.0f, 0.4f, Engine::Ease::InSine, [this](float fill) { SetCheckFill(fill); })
            .Wait(0.6f)
            .Value(1.0f, 0.0f, 0.4f, Engine::Ease::Linear, [this](float alpha) { SetCheckAlpha(alpha); });
        return;
    }
    // Show comes first because it returns the button home: a position read in mid-flight would
    // shift both ends of the new one. With home at x = -100, pos0 lies at 150 and pos1 at -146.
    // Show also switches the check's face off, so that is switched on only afterwards.
    Show(true);
    SetInteractable(false);
    const Vector2 home = Rect().AnchoredPosition();
    pos0 = home + flightAway;
    pos1 = home + flightShown;
    Rect().SetAnchoredPosition(pos0);
    if (checkContainer) checkContainer->Object().SetActive(true);
    SetCheckFill(0.0f);
    SetCheckAlpha(1.0f);
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, flightTilt});
    checkAnimation.Start(*this)
        .Wait(0.5f)
        .Anchor(Rect(), pos1, 0.5f, Engine::Ease::OutQuad)
        .Value(0.0f, 1.0f, 0.4f, Engine::Ease::InSine, [this](float fill) { SetCheckFill(fill); })
        .Wait(0.6f)
        .Anchor(Rect(), pos0, 0.5f, Engine::Ease::InQuad)
        .Call([this] { Hide(true); });
}

void ButtonMissions::OnDisable() {
    UIButton::OnDisable();
    StopNotification();
    checkAnimation.Kill();
}

// The usual face fades as the check's face shows.
void ButtonMissions::SetCheckAlpha(float alpha) {
    // At alpha 0.25 the list's face stands at 0.75.
    if (checkGroup) checkGroup->alpha = alpha;
    if (listGroup) listGroup->alpha = 1.0f - alpha;
}

void ButtonMissions::SetCheckFill(float fill) {
    if (checkmark) checkmark->animationPercent = fill;
}

}  // namespace Vessa
