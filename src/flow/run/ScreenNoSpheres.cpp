/*
 * Puts a refill button up at once and a restart button up later, and passes each press to the
 * callback given through SetActions. Show hides restart and starts a delayed call that brings it
 * back; Hide cancels that call. A press does not close the window here, so closing it is up to the
 * callbacks.
 */
#include "flow/run/ScreenNoSpheres.h"

#include "engine/canvas/Text.h"
#include "foundation/game/GameConfig.h"
#include "ui/buttons/UIButton.h"
#include "ui/text/Localization.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoSpheres);

void ScreenNoSpheres::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("noBallsLabel", noBallsLabel)("continueLabel", continueLabel)("buttonRefill", buttonRefill);
    fields("buttonRefillLabel", buttonRefillLabel)("buttonRestart", buttonRestart)("buttonRestartLabel",
                                                                                   buttonRestartLabel);
}

void ScreenNoSpheres::Init() {
    buttonRefill->AddListener(*this, &ScreenNoSpheres::OnButtonRefill);
    buttonRestart->AddListener(*this, &ScreenNoSpheres::OnButtonRestart);
    UIWindow::Init();
}

void ScreenNoSpheres::Show(bool instant) {
    UIWindow::Show(instant);
    Localization::Localize(noBallsLabel, &Localization::txtYouHaveNoBalls);
    Localization::Localize(continueLabel, &Localization::txtContinueAsk);
    Localization::Localize(buttonRefillLabel, &Localization::txtRefillNow);
    Localization::Localize(buttonRestartLabel, &Localization::txtRestartLevel);
    buttonRestart->Hide(true);
    // Cancelling the earlier call keeps a repeated Show from bringing restart in before its own
    // delay has passed.
    tweenShowRestart.Kill();
    tweenShowRestart = Engine::DelayedCall(*this, GameConfig::NOTHANKSDELAY, [this] { buttonRestart->Show(false); });
}

void ScreenNoSpheres::Hide(bool instant) {
    // Cancelled before the window hides, so that a pending call cannot bring the restart button up
    // on a closed dialog.
    tweenShowRestart.Kill();
    UIWindow::Hide(instant);
}

void ScreenNoSpheres::SetActions(Engine::Action<> refill, Engine::Action<> restart) {
    onRefill = std::move(refill);
    onRestart = std::move(restart);
}

void ScreenNoSpheres::OnButtonRefill() {
    if (onRefill) onRefill();
}

void ScreenNoSpheres::OnButtonRestart() {
    if (onRestart) onRestart();
}

}  // namespace Vessa
