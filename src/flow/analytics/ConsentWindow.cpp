/*
 * Passes the OK click to a callback given by the owner and opens the privacy policy's address from
 * the service settings.
 */
#include "flow/analytics/ConsentWindow.h"

#include "services/ServiceSettings.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ConsentWindow);

void ConsentWindow::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonOk", buttonOk)("buttonPolicy", buttonPolicy);
}

void ConsentWindow::Init() {
    UIWindow::Init();
    buttonOk->AddListener(*this, &ConsentWindow::OnOkButton);
    buttonPolicy->AddListener(*this, &ConsentWindow::OnButtonPolicy);
}

void ConsentWindow::SetListeners(Engine::Action<> onOk) {
    // Just one callback is held; a second call replaces the first.
    OnOk = std::move(onOk);
}

void ConsentWindow::OnOkButton() {
    // The window doesn't hide itself here.
    if (OnOk) OnOk();
}

void ConsentWindow::OnButtonPolicy() {
    ServiceSettings::OpenAddress(ServiceSettings::Get().privacyPolicyAddress);
}

}  // namespace Vessa
