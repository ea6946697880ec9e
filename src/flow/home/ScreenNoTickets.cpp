/*
 * Offers tickets through a claim button and a back button whose taps run the opener's actions.
 * These are read at the tap, so SetActions can follow Init or replace earlier ones. Only
 * ShowButtonBack brings in the back button, which Init hides.
 */
#include "flow/home/ScreenNoTickets.h"

#include "ui/buttons/UIButton.h"
#include "ui/displays/TicketsDisplay.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoTickets);

void ScreenNoTickets::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("ticketsDisplay", ticketsDisplay)("buttonClaimTickets", buttonClaimTickets);
    fields("buttonClaim", buttonClaim)("buttonBack", buttonBack);
}

void ScreenNoTickets::Init() {
    buttonClaim->AddListener(*this, [this] { OnClaim(); });
    buttonBack->AddListener(*this, [this] { OnBack(); });
    // The way back waits until the opener is ready to let the player go.
    buttonBack->Hide(true);
    UIWindow::Init();
}

void ScreenNoTickets::SetActions(Engine::Action<> onClaim, Engine::Action<> onBack) {
    OnClaim = std::move(onClaim);
    OnBack = std::move(onBack);
}

void ScreenNoTickets::ShowButtonBack() {
    buttonBack->Show(false);
}

}  // namespace Vessa
