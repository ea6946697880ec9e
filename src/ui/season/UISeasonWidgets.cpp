/*
 * Shows a season's collected amount, its time left and its item doubler. Both SetProgress forms of
 * the bar stop a running count and go through SetAmount, which keeps number, fill and handle in
 * step. The badge and the doubler ask their text timer in LateUpdate whether it still runs.
 * `hasTimer` separates the doubler's countdown, which hides itself when over, from the plain
 * label, which stays until hidden.
 */
#include "ui/season/UISeasonWidgets.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Format.h"
#include "ui/text/TextTimer.h"

namespace Vessa {

REGISTER_COMPONENT(UISeasonProgressBar);
REGISTER_COMPONENT(UISeasonBadge);
REGISTER_COMPONENT(UISeasonDoublerTimer);

namespace {

template <class T>
void SetActive(const Engine::Ref<T>& ref, bool state) {
    if (!ref) return;
    // A scene object is switched directly, and a component through the object it belongs to.
    if constexpr (std::is_same_v<T, Engine::SceneObject>) {
        ref->SetActive(state);
    } else {
        ref->Object().SetActive(state);
    }
}

}  // namespace

void UISeasonProgressBar::Describe(Engine::Fields& fields) {
    fields("progressLabel", progressLabel)("progressSlider", progressSlider)("progressHandle", progressHandle);
    fields("progressSliderMin", progressSliderMin)("progressSliderMax", progressSliderMax);
    fields("milestones", milestones)("amountMin", amountMin)("amountMax", amountMax);
}

void UISeasonProgressBar::SetAmount(int value) {
    amount = value;
    if (progressLabel) progressLabel->text = std::to_string(value);
    // 45 in a range of 0 to 100 gives 0.45. An empty range gives 0 instead of dividing by zero,
    // and amounts outside the range stop at an end of the bar.
    const float share =
        amountMin == amountMax
            ? 0.0f
            : Math::Clamp01(static_cast<float>(value - amountMin) / static_cast<float>(amountMax - amountMin));
    if (progressSlider) progressSlider->SetValue(progressSliderMin + (progressSliderMax - progressSliderMin) * share);
    // The handle rides on the end of the fill.
    if (progressHandle) progressHandle->SetAnchors({share, 0.5f});
}

void UISeasonProgressBar::SetProgress(int value) {
    // A count still running would overwrite the new value at its next step.
    StopAni();
    SetAmount(value);
}

void UISeasonProgressBar::SetProgress(int from, int to, float duration, float delay) {
    StopAni();
    // Shown before the delay, so that the bar doesn't wait at the previous amount.
    SetAmount(from);
    ani.Start(*this).Wait(delay).Value(static_cast<float>(from), static_cast<float>(to), duration, Engine::Ease::InSine,
                                       [this](float value) { SetAmount(static_cast<int>(std::floor(value))); });
}

void UISeasonProgressBar::SetCompletedMilestones(int completed) {
    // With 1 completed, marker 0 goes and the later ones stay. Zero shows them all, and a number
    // past the list hides them all.
    for (int index = 0; index < static_cast<int>(milestones.size()); ++index)
        SetActive(milestones[static_cast<std::size_t>(index)], index >= completed);
}

Engine::Ref<Engine::RectTransform> UISeasonProgressBar::Handle() const {
    // Without a handle, the bar's own rectangle serves as the landing place.
    return progressHandle ? progressHandle : Object().GetComponent<Engine::RectTransform>();
}

void UISeasonBadge::Describe(Engine::Fields& fields) {
    fields("timerDescription", timerDescription)("noTimerDescription", noTimerDescription)("textTimer", textTimer);
}

void UISeasonBadge::Show(Engine::DateTime endTime) {
    UIItem::Show(false);
    if (textTimer) textTimer->StartTimer(endTime);
    // Called directly so that the labels match the new timer at once.
    LateUpdate();
}

void UISeasonBadge::LateUpdate() {
    // A badge without a text timer counts as over and shows the other description.
    const bool running = textTimer && textTimer->IsTimerRunning();
    SetActive(timerDescription, running);
    SetActive(textTimer, running);
    SetActive(noTimerDescription, !running);
}

void UISeasonDoublerTimer::Describe(Engine::Fields& fields) {
    fields("labelDoubleSmall", labelDoubleSmall)("labelDoubleBig", labelDoubleBig)("textTimer", textTimer);
}

void UISeasonDoublerTimer::Show(Engine::DateTime endTime) {
    UIItem::Show(false);
    hasTimer = true;
    SetActive(labelDoubleBig, false);
    SetActive(labelDoubleSmall, true);
    SetActive(textTimer, true);
    if (!textTimer) return;
    // The callback reads `OnComplete` when the countdown ends, so an action set after Show is
    // still the one that runs.
    textTimer->SetAction({*this, [this] {
                              if (OnComplete) OnComplete();
                          }});
    textTimer->StartTimer(endTime);
}

void UISeasonDoublerTimer::Show(Engine::TimeSpan remaining) {
    // The remaining time becomes a fixed end in UTC: 5 minutes asked for at 12:00 end at 12:05.
    Show(Engine::Clock::UtcNow() + remaining);
}

void UISeasonDoublerTimer::ShowWithoutTimer() {
    UIItem::Show(false);
    // This keeps LateUpdate from hiding the label, which has no end of its own.
    hasTimer = false;
    SetActive(labelDoubleBig, true);
    SetActive(labelDoubleSmall, false);
    SetActive(textTimer, false);
    // A countdown replaced by the plain label must no longer report its end.
    if (textTimer) textTimer->SetAction({});
}

void UISeasonDoublerTimer::Hide(bool instant) {
    if (textTimer) textTimer->StopTimer();
    UIItem::Hide(instant);
}

void UISeasonDoublerTimer::LateUpdate() {
    if (hasTimer && isVisible && (!textTimer || !textTimer->IsTimerRunning())) {
        // Cleared before hiding, so that the next frame doesn't ask for the same hide again.
        hasTimer = false;
        Hide(false);
    }
}

}  // namespace Vessa
