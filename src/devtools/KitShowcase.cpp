#include "devtools/KitShowcase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "flow/hub/UI.h"
#include "gameplay/sound/SoundController.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/framework/UIWindow.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/rewards/UIConfettiParticles.h"

namespace Vessa {

REGISTER_COMPONENT(KitShowcase);

void KitShowcase::Describe(Engine::Fields& fields) {
    fields("open", open)("more", more)("collect", collect)("offer", offer)("first", first)("second", second);
    fields("sound", sound)("music", music);
}

void KitShowcase::Start() {
    first->Hide(true);
    second->Hide(true);
    open->AddListener(*this, [this] { first->Show(false); });
    more->AddListener(*this, [this] { second->Show(false); });
    collect->AddListener(*this, [this] { Pay(*collect); });
    offer->AddListener(*this, [this] {
        ui->ConsumeRVTicket(0, {*this, [this] { ui->confettiParticles->Show(offer->Rect()); }});
    });

    // The interface's cues are heard through the game's own sound controller, on its buses.
    const SoundController& sounds = SoundController::Init();
    sound->SetIsOn(sounds.SoundVolume() > 0.0f, false);
    music->SetValue(sounds.MusicVolume(), false);
    sound->onValueChanged.Add(*this, [](bool on) { SoundController::Instance->SetSoundVolume(on ? 1.0f : 0.0f); });
    music->onValueChanged.Add(*this, [](float volume) { SoundController::Instance->SetMusicVolume(volume); });

    ui = Object().GetComponentInChildren<UI>();
    ui->OnLoaded.Add(*this, &KitShowcase::ShowBalances);
    ui->Init();
}

void KitShowcase::ShowBalances() {
    ui->displayCoins->Show(true);
    ui->displayCoins->SetValue(coins);
    ui->SetActiveDisplayRVTickets(true, 0, true);
    ui->displayKeys->Show(true);
    ui->displayKeys->SetNumberOfStars(keys);
}

void KitShowcase::Pay(const UIButton& from) {
    constexpr int reward = 1000;
    constexpr float flightSeconds = 1.0f;
    coins += reward;
    ui->coinParticlesBig->source = from.Rect();
    ui->coinParticlesBig->Show(flightSeconds);
    ui->displayCoins->SetValueAnimated(coins, flightSeconds);
}

}  // namespace Vessa
