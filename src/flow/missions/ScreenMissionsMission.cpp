/*
 * Shows one mission as a row and moves it between two looks, still to do and done. SetMission
 * fills in the words and the bar, SetCompleted sets a look at once, and ShowCompletedAnimation
 * plays the change and ends in SetCompleted(true), so both ways finish in the same state. The two
 * looks' colours and scales come from the template, and a press of Go is passed on with the row's
 * index.
 */
#include "flow/missions/ScreenMissionsMission.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "progress/missions/Mission.h"
#include "ui/buttons/UIButton.h"
#include "ui/effects/CheckmarkMask.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenMissionsMission);

namespace {
/// Below this the check mark is not drawn at all.
constexpr float noFill = 0.0001f;
constexpr float swellScale = 1.2f;
}  // namespace

void ScreenMissionsMission::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("containerLabels", containerLabels)("containerCheck", containerCheck)("checkmark", checkmark);
    fields("checkboxFg", checkboxFg)("checkboxBg", checkboxBg)("buttonGo", buttonGo);
    fields("labelTitle", labelTitle)("labelDescription", labelDescription)("progressBar", progressBar);
    fields("activeColorFg", activeColorFg)("activeColorBg", activeColorBg)("activeScale", activeScale);
    fields("completedColorFg", completedColorFg)("completedColorBg", completedColorBg)("completedScale",
                                                                                       completedScale);
}

void ScreenMissionsMission::Init() {
    UIItem::Init();
    if (buttonGo) buttonGo->AddListener(*this, &ScreenMissionsMission::OnButtonGo);
}

void ScreenMissionsMission::SetMission(const Mission& mission) {
    if (labelTitle) labelTitle->text = mission.GetTitle();
    if (labelDescription) labelDescription->text = mission.GetDescription();
    if (progressBar) {
        // The range is at least 1 wide, so a goal of 0 gives an empty bar over 0 to 1. Progress
        // past the goal is cut: 7 of 5 shows as 5.
        progressBar->SetRange(0.0f, std::max(mission.goal, 1.0f));
        progressBar->SetValue(std::min(mission.progress, mission.goal), false);
    }
}

void ScreenMissionsMission::SetCompleted(bool state) {
    // A running animation is stopped first, or its next steps would overwrite the look set here.
    aniComplete.Kill();
    if (buttonGo) buttonGo->Show(!state, true);
    if (checkboxFg) checkboxFg->Object().SetActive(state);
    if (checkboxBg) checkboxBg->Object().SetActive(state);
    SetCheckFill(state ? 1.0f : 0.0f);
    SetColorTransition(state ? 1.0f : 0.0f);
    SetContainersScale(state ? completedScale : activeScale);
}

void ScreenMissionsMission::ShowCompletedAnimation(float delay) {
    // Starts from the look still to do, whatever the row showed before, and this also stops an
    // earlier run.
    SetCompleted(false);
    aniComplete.Start(*this)
        .Wait(delay)
        .Value(1.0f, swellScale, 0.1f, Engine::Ease::OutSine, [this](float scale) { SetContainersScale(scale); })
        .Call([this] {
            // The swap happens at the peak of the swell, 0.1 seconds after the delay. The colours
            // begin to change at the same moment and the row shrinks to completedScale by 0.3; the
            // check is drawn from 0.4 to 0.8.
            if (buttonGo) buttonGo->Hide(true);
            if (checkboxFg) checkboxFg->Object().SetActive(true);
            if (checkboxBg) checkboxBg->Object().SetActive(true);
        })
        .Value(swellScale, completedScale, 0.2f, Engine::Ease::InSine,
               [this](float scale) { SetContainersScale(scale); })
        .At(delay + 0.1f)
        .Value(0.0f, 1.0f, 0.2f, Engine::Ease::InSine, [this](float share) { SetColorTransition(share); })
        .At(delay + 0.4f)
        .Value(0.0f, 1.0f, 0.4f, Engine::Ease::InSine, [this](float fill) { SetCheckFill(fill); })
        .OnComplete([this] { SetCompleted(true); });
}

void ScreenMissionsMission::SetPlayable(bool state) {
    // Only the press is affected; whether Go is visible is up to SetCompleted.
    if (buttonGo) buttonGo->SetInteractable(state);
}

void ScreenMissionsMission::SetCheckFill(float fill) {
    if (!checkmark) return;
    checkmark->Object().SetActive(fill > noFill);
    checkmark->animationPercent = fill;
}

void ScreenMissionsMission::SetColorTransition(float share) {
    const float t = Math::Clamp01(share);
    if (checkboxFg) checkboxFg->color = Math::Lerp(activeColorFg, completedColorFg, t);
    if (checkboxBg) checkboxBg->color = Math::Lerp(activeColorBg, completedColorBg, t);
    // The progress words stand on the row's progress bar and keep the bar's own colours; the title changes.
    if (labelTitle) labelTitle->color = Math::Lerp(activeColorBg, completedColorFg, t);
}

void ScreenMissionsMission::SetContainersScale(float scale) {
    if (containerLabels) containerLabels->GetTransform().SetLocalScale(scale);
    if (containerCheck) containerCheck->GetTransform().SetLocalScale(scale);
}

void ScreenMissionsMission::OnButtonGo() {
    // The index is read at the press. Rows whose owner sets no action, such as the daily ones,
    // ignore it.
    if (OnMissionGo) OnMissionGo(missionIndex);
}

}  // namespace Vessa
