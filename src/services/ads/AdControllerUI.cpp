/*
 * Shows and hides one overlay with a turning spinner and a close button that appears after a
 * delay, running the caller's action when the button is pressed.
 */
#include "services/ads/AdControllerUI.h"

#include "engine/assets/Template.h"
#include "engine/canvas/controls/Button.h"

namespace Telvane {

REGISTER_COMPONENT(AdControllerUI);

Engine::Ref<AdControllerUI> AdControllerUI::Create(Engine::Transform& parent) {
    return Engine::Instantiate("Prefabs/AdControllerUI", &parent).GetComponent<AdControllerUI>();
}

void AdControllerUI::Describe(Engine::Fields& fields) {
    fields("canvas", canvas)("buttonClose", buttonClose)("spinner", spinner);
}

void AdControllerUI::Awake() {
    buttonClose->onClick.Add(*this, &AdControllerUI::OnButtonClose);
}

void AdControllerUI::Update() {
    constexpr float degreesPerSecond = -30.0f;
    if (IsOpen()) spinner->SetLocalEulerAngles({0.0f, 0.0f, degreesPerSecond * Engine::Time::UnscaledNow()});
}

void AdControllerUI::ShowUnderAdView(bool show, Engine::Action<> onClose, float buttonDelay) {
    constexpr float popSeconds = 0.3f;
    if (show == IsOpen()) return;
    underAdOnClose = std::move(onClose);
    // An entrance still waiting from the last opening would otherwise show the button too early.
    closeButtonEntrance.Kill();
    buttonClose->Object().SetActive(false);
    canvas->SetActive(show);
    // Closing has by now replaced the old handler with the one passed in, empty by default.
    if (!show) return;
    closeButtonEntrance.Start(*this)
        .Wait(buttonDelay)
        .Call([this] { buttonClose->Object().SetActive(true); })
        .Scale(buttonClose->GetTransform(), 1.0f, popSeconds, Engine::Ease::OutBack)
        .From(0.0f);
}

void AdControllerUI::OnButtonClose() {
    // Runs before the hiding, which would replace the handler.
    underAdOnClose.CallOnce();
    ShowUnderAdView(false);
}

}  // namespace Telvane
