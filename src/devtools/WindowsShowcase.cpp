/*
 * Hides two windows, gives four buttons their actions and brings up the interface found below this
 * object. The coin total is kept here, and the display is only told of it: once when the interface
 * has loaded, then by each call of Pay.
 */
#include "devtools/WindowsShowcase.h"

#include "engine/canvas/RectTransform.h"
#include "flow/hub/UI.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/framework/UIWindow.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/rewards/UIConfettiParticles.h"

namespace Vessa {

REGISTER_COMPONENT(WindowsShowcase);

void WindowsShowcase::Describe(Engine::Fields& fields) {
    fields("open", open)("more", more)("collect", collect)("offer", offer)("first", first)("second", second);
}

void WindowsShowcase::Start() {
    first->Hide(true);
    second->Hide(true);
    open->AddListener(*this, [this] { first->Show(false); });
    more->AddListener(*this, [this] { second->Show(false); });
    collect->AddListener(*this, [this] { Pay(*collect); });
    offer->AddListener(*this, [this] {
        // The confetti is passed as the callback, so it waits for ConsumeRVTicket to raise it.
        // `ui` is read at the press, which is why it may be set further down.
        ui->ConsumeRVTicket(0, {*this, [this] { ui->confettiParticles->Show(offer->Rect()); }});
    });

    ui = Object().GetComponentInChildren<UI>();
    // Added before Init, so that the event can't be missed however soon it is raised.
    ui->OnLoaded.Add(*this, [this] {
        ui->displayCoins->Show(true);
        ui->displayCoins->SetValue(coins);
        ui->SetActiveDisplayRVTickets(true, 0, true);
    });
    ui->Init();
}

void WindowsShowcase::Pay(const UIButton& from) {
    constexpr int reward = 1000;
    constexpr float flightSeconds = 1.0f;
    // The total changes at once and the display catches up during the flight: the first press
    // takes it from 100 to 1100, the second to 2100.
    coins += reward;
    // The source is set before Show, so the coins leave from the button that was pressed.
    ui->coinParticlesBig->source = from.Rect();
    ui->coinParticlesBig->Show(flightSeconds);
    ui->displayCoins->SetValueAnimated(coins, flightSeconds);
}

}  // namespace Vessa
