/*
 * Shows a mission's row with the buttons that suit the outcome, and passes taps on to the owner's
 * callbacks. SetDetails does the filling: a success gets the large continue at once, a failure
 * gets the claim at once and the small continue after a countdown. That countdown is dropped by
 * Hide and by each new SetDetails.
 */
#include "flow/finish/ScreenFinishMission.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "flow/missions/ScreenMissionsMission.h"
#include "foundation/game/GameConfig.h"
#include "progress/missions/Mission.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinishMission);

void ScreenFinishMission::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("titleWin", titleWin)("titleWinLabel", titleWinLabel)("titleLose", titleLose);
    fields("titleLoseLabel", titleLoseLabel)("missionDisplay", missionDisplay);
    fields("buttonClaim", buttonClaim)("buttonClaimLabel", buttonClaimLabel);
    fields("buttonContinueBig", buttonContinueBig)("labelContinueBig", labelContinueBig);
    fields("buttonContinueSmall", buttonContinueSmall)("labelContinueSmall", labelContinueSmall);
}

void ScreenFinishMission::Init() {
    UIWindow::Init();
    buttonClaim->AddListener(*this, &ScreenFinishMission::OnButtonClaim);
    buttonContinueBig->AddListener(*this, &ScreenFinishMission::OnButtonContinue);
    // Both continue buttons share one handler, so the owner gets the same callback after a success
    // and after a failure.
    buttonContinueSmall->AddListener(*this, &ScreenFinishMission::OnButtonContinue);
}

void ScreenFinishMission::Show(bool instant) {
    UIWindow::Show(instant);
}

void ScreenFinishMission::Hide(bool instant) {
    showContinueSmall.Kill();
    UIWindow::Hide(instant);
}

void ScreenFinishMission::SetActions(Engine::Action<> claim, Engine::Action<> cont) {
    onClaim = std::move(claim);
    onContinue = std::move(cont);
}

void ScreenFinishMission::SetDetails(const Mission& mission, bool success) {
    const bool done = mission.IsCompleted();
    titleWin->Object().SetActive(success);
    titleLose->Object().SetActive(!success);
    if (success) titleWinLabel->text = std::string(done ? accomplishedTitle : progressTitle);
    missionDisplay->SetMission(mission);
    // The row starts unchecked even for a completed mission, so that the animation below has a
    // check to draw.
    missionDisplay->SetCompleted(false);
    // A failure shown earlier may still be counting down, and would bring up the small button
    // beside the large one after a success.
    showContinueSmall.Kill();
    buttonContinueSmall->Hide(true);
    if (success) {
        buttonContinueBig->Show(true);
        buttonClaim->Hide(true);
        if (done) missionDisplay->ShowCompletedAnimation(completedLeadIn);
        return;
    }
    buttonContinueBig->Hide(true);
    buttonClaim->Show(true);
    // A failed mission offers only its skip at first; going on without it comes a moment later.
    showContinueSmall = Engine::DelayedCall(*this, GameConfig::NOTHANKSDELAY, [this] { ShowButtonContinueSmall(); });
}

void ScreenFinishMission::ShowButtonContinueSmall() {
    buttonContinueSmall->Show(false);
}

void ScreenFinishMission::OnButtonClaim() {
    if (onClaim) onClaim();
}

void ScreenFinishMission::OnButtonContinue() {
    if (onContinue) onContinue();
}

}  // namespace Vessa
