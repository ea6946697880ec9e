/*
 * Connects the buttons, tabs and switches of a demonstration scene to the interface pieces they
 * show off, with the balances kept in two plain members, coins and keys. Start hides the windows,
 * adds the listeners and only then finds the UI and initialises it; listeners that use ui read it
 * when tapped, so they can be added before it is set. The page member records which page is open,
 * and the aids' page borrows its place without changing it. Payments raise the member first and
 * then let the flying pieces and the display catch up.
 */
#include "devtools/KitShowcase.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "flow/hub/UI.h"
#include "gameplay/sound/SoundController.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/PageDotsDisplay.h"
#include "ui/displays/Star.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/effects/AnimatedIcon.h"
#include "ui/effects/CheckmarkMask.h"
#include "ui/effects/CirclesAnimation.h"
#include "ui/framework/UIItem.h"
#include "ui/framework/UIWindow.h"
#include "ui/rewards/CurrencyParticles.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/rewards/UIConfettiParticles.h"
#include "ui/text/TextTimer.h"
#include "ui/transitions/SimpleTransition.h"
#include "ui/transitions/UISHTScaleWithAlpha.h"
#include "ui/widgets/CenteredTopAnchoredContentFitter.h"
#include "ui/widgets/RectConnectLine.h"
#include "ui/widgets/TabbedWindow.h"

namespace Vessa {
namespace {

// Two days, four hours and thirty seconds: 187230 seconds in all.
constexpr float dayTimerSeconds = 2 * 86400 + 4 * 3600 + 30;
constexpr float minuteTimerSeconds = 90;
constexpr float checkSeconds = 0.6f;
// An index into pages, counted from 0. It has to follow if the page that holds the connector
// moves.
constexpr int effectsPage = 1;
constexpr float linkSeconds = 0.6f;
constexpr int fewestStars = 3;
constexpr int mostStars = 8;
// The fitted panel's lines settle over a couple of frames after one comes or goes.
constexpr int fitFrames = 2;

}  // namespace

REGISTER_COMPONENT(KitShowcase);

void KitShowcase::Describe(Engine::Fields& fields) {
    fields("open", open)("more", more)("collect", collect)("offer", offer)("first", first)("second", second);
    fields("keyPrize", keyPrize)("keyFlight", keyFlight)("sack", sack)("sackFlight", sackFlight)("sound", sound)(
        "music", music);
    fields("tabs", tabs)("pages", pages)("dots", dots)("highlighted", highlighted)("exclamation", exclamation);
    fields("burst", burst)("circles", circles)("check", check)("moon", moon)("moonPhases", moonPhases)("link", link);
    fields("dayTimer", dayTimer)("minuteTimer", minuteTimer);
    fields("aidsOpen", aidsOpen)("aidsClose", aidsClose)("aids", aids)("ring", ring)("circle", circle);
    fields("fitted", fitted)("fitter", fitter)("extraLine", extraLine)("switcher", switcher);
    fields("transitions", transitions)("items", items)("grower", grower);
}

void KitShowcase::Start() {
    first->Hide(true);
    second->Hide(true);
    open->AddListener(*this, [this] { first->Show(false); });
    more->AddListener(*this, [this] { second->Show(false); });
    collect->AddListener(*this, [this] { Pay(*collect); });
    offer->AddListener(*this, [this] {
        // The confetti is passed as the callback of the ticket's use, so it waits for that call's
        // answer and does not start with the tap.
        ui->ConsumeRVTicket(0, {*this, [this] { ui->confettiParticles->Show(offer->Rect()); }});
    });
    WirePages();
    WireAids();
    WireSound();

    ui = Object().GetComponentInChildren<UI>();
    // Added before Init, so that the balances are shown even if loading finishes inside that call.
    ui->OnLoaded.Add(*this, &KitShowcase::ShowBalances);
    ui->Init();
}

void KitShowcase::WirePages() {
    // Sets page first, since the loop compares each position with it: turning to 1 switches the
    // second page on and the others off. The aids' page is hidden too, or it would stay over the
    // page chosen by a tab. The connector is redrawn last, when its own page is active.
    const auto turnTo = [this](int to) {
        page = to;
        aids->Hide();
        for (int at = 0; const auto& shown : pages) shown->SetActive(at++ == page);
        dots->SetPageIndex(page);
        if (page == effectsPage) link->RefreshAnimated(linkSeconds);
    };
    tabs->OnTabSelected.Add(*this, turnTo);
    // Called by hand, so that one page is open and the dots agree with it before a tab is touched.
    turnTo(0);

    burst->AddListener(*this, &KitShowcase::Burst);
    sack->AddListener(*this, &KitShowcase::EmptySack);
    moon->AddListener(*this, [this] { moonPhases->SetState(AnimatedIcon::State::Yoyo); });
    dayTimer->StartTimer(dayTimerSeconds);
    minuteTimer->StartTimer(minuteTimerSeconds);
    // The timer's action starts the same timer again with its 90 seconds; the day timer is given
    // no such action.
    minuteTimer->SetAction({*this, [this] { minuteTimer->StartTimer(minuteTimerSeconds); }});
    highlighted->StartHightlight();
    exclamation->StartHightlight();
}

// The aids' page takes the place of the open page while it shows; a tab or its close button brings the page back.
void KitShowcase::WireAids() {
    aidsOpen->AddListener(*this, [this] { ShowAids(true); });
    aidsClose->AddListener(*this, [this] { ShowAids(false); });
    ring->AddListener(*this, &KitShowcase::GrowRing);
    fitted->AddListener(*this, [this] {
        extraLine->SetActive(!extraLine->IsActiveSelf());
        fitter->Refresh(fitFrames);
    });
    switcher->AddListener(*this, [this] {
        // The clover grows out of the middle of its card, once the page's layout has placed them both.
        if (!std::exchange(growerPlaced, true)) {
            const Vector2 middle = Engine::RectTransform::Of(switcher->Object()).LocalRect().Center();
            grower->SetStartPosition({middle, 0.0f});
        }
        // The flag begins as true, so the first tap hides and the second shows. Transitions and
        // items follow this one flag, which keeps them in step.
        transitionsShown = !transitionsShown;
        for (const auto& transition : transitions) transitionsShown ? transition->Show() : transition->Hide();
        for (const auto& item : items) item->Show(transitionsShown, false);
    });
}

// Relies on page being a valid index, which turnTo has set before a tap can arrive. As page is not
// changed here, closing the aids brings back the page they covered.
void KitShowcase::ShowAids(bool shown) {
    shown ? aids->Show() : aids->Hide();
    pages[page]->SetActive(!shown);
    if (shown) fitter->Refresh(fitFrames);
}

// One star more at each tap, up to the most, and then back to the fewest; the ring spreads them evenly again.
void KitShowcase::GrowRing() {
    // New stars are copies of the first child, so the ring must have at least one.
    Engine::Transform& stars = circle->GetTransform();
    if (stars.ChildCount() < mostStars) {
        Engine::Instantiate(stars.Child(0).Object(), &stars);
        return;
    }
    // Runs from the end, so that a removal cannot shift an index still to be visited: with eight
    // stars it destroys 7, 6, 5, 4 and 3 and leaves 0 to 2.
    for (int at = stars.ChildCount() - 1; at >= fewestStars; --at) Engine::Destroy(stars.Child(at).Object());
}

// The interface's cues are heard through the game's own sound controller, on its buses.
void KitShowcase::WireSound() {
    const SoundController& sounds = SoundController::Init();
    // The controls take the present volumes before their listeners are added. The order matters
    // for the toggle: at a volume of 0.4 it is set on, and a listener hearing that would raise the
    // volume to 1.
    sound->SetIsOn(sounds.SoundVolume() > 0.0f, false);
    music->SetValue(sounds.MusicVolume(), false);
    sound->onValueChanged.Add(*this, [](bool on) { SoundController::Instance->SetSoundVolume(on ? 1.0f : 0.0f); });
    music->onValueChanged.Add(*this, [](float volume) { SoundController::Instance->SetMusicVolume(volume); });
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
    // The flight and the counting share one duration, so they end together: the first payment
    // counts from 100 to 1100 in one second, if no sack was emptied before.
    coins += reward;
    ui->coinParticlesBig->source = from.Rect();
    ui->coinParticlesBig->Show(flightSeconds);
    ui->displayCoins->SetValueAnimated(coins, flightSeconds);

    // The key pops into its place as it lands.
    constexpr int lastKey = 3;
    constexpr float popSeconds = 0.35f;
    constexpr float keyFlightSeconds = 0.95f;
    // Keys start at 2, so the first payment flies the third one in and later payments stop here,
    // with their coins already paid.
    if (keys >= lastKey) return;
    Star& key = ui->displayKeys->GetStar(++keys);
    keyFlight->source = keyPrize;
    keyFlight->target = Engine::RectTransform::Of(key.Object());
    keyFlight->Show(2);
    key.ShowAnimated(popSeconds, keyFlightSeconds);
}

// Six coins fly from the sack to the display, which counts them in as they land.
void KitShowcase::EmptySack() {
    // Serves as both the amount added and the number of pieces flown, so each piece stands for one
    // coin.
    constexpr int sackCoins = 6;
    constexpr float countSeconds = 1.0f;
    coins += sackCoins;
    sackFlight->source = sack->Rect();
    sackFlight->target = Engine::RectTransform::Of(ui->displayCoins->Object());
    sackFlight->Show(sackCoins);
    ui->displayCoins->SetValueAnimated(coins, countSeconds);
}

void KitShowcase::Burst() {
    circles->Play();
    // The tween drives the check mark by writing its share of the 0.6 seconds into the mask; the
    // easing makes the stroke start and end slowly.
    drawing.Start(*this).Progress(checkSeconds, Engine::Ease::InOutSine,
                                  [this](float share) { check->animationPercent = share; });
}

}  // namespace Vessa
