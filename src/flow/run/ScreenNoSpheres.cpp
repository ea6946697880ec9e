#include "flow/run/ScreenNoSpheres.h"

#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoSpheres);

void ScreenNoSpheres::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonRefill", buttonRefill)("buttonRestart", buttonRestart);
}

void ScreenNoSpheres::Init() {
    buttonRefill->AddListener(*this, &ScreenNoSpheres::OnButtonRefill);
    buttonRestart->AddListener(*this, &ScreenNoSpheres::OnButtonRestart);
    UIWindow::Init();
}

void ScreenNoSpheres::Show(bool instant) {
    UIWindow::Show(instant);
    buttonRestart->Hide(true);
    tweenShowRestart.Kill();
    tweenShowRestart = Engine::DelayedCall(*this, restartDelay, [this] { buttonRestart->Show(false); });
}

void ScreenNoSpheres::Hide(bool instant) {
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
