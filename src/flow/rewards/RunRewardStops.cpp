/*
 * Turns three stops on the road, the coin pot, the slot machine and the pick-a-game cards, into
 * cards that can be claimed. The ball's enter and exit events set or clear an active stop and show
 * or hide its card, and Update keeps visible cards over their stops. A claim halts the ball and
 * goes on through callbacks: the pot's coins land shortly after, the slot machine opens
 * MediatorSlotMachine, and the cards open a carousel. The claiming flags and the carousel
 * reference keep new entries from disturbing a claim in progress.
 */
#include "flow/rewards/RunRewardStops.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/gamemodes/MediatorPickGameCarousel.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/rewards/MediatorSlotMachine.h"
#include "flow/rewards/UISlotMachine.h"
#include "flow/run/InGameCoinPotPopup.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSlotMachinePopup.h"
#include "flow/run/InPickGameCardsPopup.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGame.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/machines/SlotsBehaviour.h"
#include "gameplay/pickups/CoinPot.h"
#include "gameplay/pickups/PickGameCards.h"
#include "progress/economy/Economy.h"
#include "ui/UIPublicEvents.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/season/UISeasonIngameContainer.h"

namespace Vessa {

namespace {
constexpr float coinsFlightSeconds = 1.0f;
constexpr float coinsHoming = 0.5f;
constexpr float coinPotLandsAfter = 0.5f;  // s after the coins take off
constexpr float coinPotCardHeight = 2.0f;  // m above the pot
constexpr float slotMachineCardHeight = 2.6f;
constexpr float pickGameCardsCardHeight = 3.0f;
constexpr float modeHandOverFade = 0.5f;    // s
constexpr float cardFollowRate = 10.0f;     // a share of the way a second
constexpr Vector2 cardMargin{0.25f, 0.2f};  // of the view, that a card's middle keeps from its edges
constexpr float cardGapShare = 0.04f;       // of a card's width, between two cards side by side
// The record counts physical coins; this factor is applied where a number is shown, so 20 coins in
// the pot read as 200 on its card. Adding an already multiplied number to the record would count
// it tenfold.
constexpr int coinValue = 10;

using EV = EventVocabulary;
using IGF = RetiredAnalytics::IGFeature;
using IGFAction = RetiredAnalytics::IGFeatureAction;

// Null when there is no machine or it has no active slots; the enter and exit events are fired
// with that null all the same.
Engine::AudioSource* Hum(const Engine::Ref<SlotMachine>& machine) {
    return machine && machine->activeSlots ? machine->activeSlots->audioSourceSlots.Get() : nullptr;
}

/// The lowest edge, in screen pixels, of the bars at the top that a card must not cover: the season's and the road
/// trip's, while they show.
std::optional<float> CardCeiling(const UI& ui) {
    // Stays empty while neither bar shows, which tells Follow that there is no upper limit beyond
    // its own margin.
    std::optional<float> ceiling;
    const auto under = [&ceiling](const UIItem* bar) {
        if (!bar || !bar->isVisible || !bar->Object().IsActiveInHierarchy()) return;
        const float bottom = bar->Rect().ScreenPoint({0.5f, 0.0f}).y;
        // Screen y grows upwards, so the smaller value is the lower edge: bars ending at 1500 and
        // 1420 give 1420.
        ceiling = ceiling ? std::min(*ceiling, bottom) : bottom;
    };
    under(ui.uiSeasonIngameContainer.Get());
    under(ui.roadTripIngameProgress.Get());
    return ceiling;
}

/// Eases a card towards the point above a stop, as the game's camera sees it, or with `share` 1 puts it there. It holds
/// still under a finger, so that a tap on its button lands where it began.
void Follow(UIItem& card, const Engine::Transform& stop, float height, const Engine::Camera& camera, float share,
            const UI& ui) {
    const auto isOver = [&](const Engine::Touch& touch) { return card.Rect().ContainsScreenPoint(touch.position); };
    // Applies to a share of 1 as well, so even a card that has just been shown is not placed while
    // a finger rests on it.
    if (std::ranges::any_of(Engine::Input::Touches(), isOver)) return;
    Vector3 screen = camera.WorldToScreenPoint(stop.Position() + Math::up * height);
    // A point behind the camera still projects to screen coordinates, but mirrored ones; the card
    // keeps its last place instead of jumping there.
    if (screen.z <= 0.0f) return;
    // A stop at the edge of the view keeps its card whole on the screen.
    const Engine::Rect view = camera.PixelRect();
    // In a view 1000 pixels wide starting at 0, the card's middle stays between 250 and 750.
    screen.x =
        std::clamp(screen.x, view.Min().x + view.Size().x * cardMargin.x, view.Max().x - view.Size().x * cardMargin.x);
    screen.y =
        std::clamp(screen.y, view.Min().y + view.Size().y * cardMargin.y, view.Max().y - view.Size().y * cardMargin.y);
    Engine::RectTransform& rect = card.Rect();
    // Nor does it cover the event's bar while an item flies into it.
    if (const auto ceiling = CardCeiling(ui)) {
        // Done after the clamping, so the bar wins over the margin: with a ceiling of 1500 and a
        // half height of 200, a middle clamped to 1600 comes down to 1300. The half height is
        // measured on the screen and so follows the card's present scale.
        const float halfHeight = rect.ScreenPoint({0.5f, 1.0f}).y - rect.ScreenPoint().y;
        screen.y = std::min(screen.y, *ceiling - halfHeight);
    }
    // Moved through its anchored position, which is what the canvas lays out from.
    const Vector2 pixels = (Vector2(screen) - rect.ScreenPoint()) * share;
    // The offset is in screen pixels and the anchored position in canvas units, hence the
    // division. An offset of 80 pixels with a share of 0.25 and a scale factor of 2 moves the card
    // by 20 pixels, or 10 units.
    rect.SetAnchoredPosition(rect.AnchoredPosition() + pixels / Engine::Canvas::ScaleFactor());
}

// At 60 frames a second the share is about 0.17 of the remaining way. A frame of 0.1 s or longer
// would reach or pass 1, and the clamp then puts the card on its target instead of beyond it.
float FollowShare() {
    return std::clamp(Engine::Time::DeltaTime() * cardFollowRate, 0.0f, 1.0f);
}

}  // namespace

void RunRewardStops::Prepare() {
    Clear();
    // Read once for the run, so the card, the notice and the coins added on landing agree on the
    // pot's worth.
    coinPotCoins = run.Shared().GetCoinPotCoinsCount();
    const Engine::Ref<Level> level = run.currentLevel;
    const int lastLevel = run.Wallet().GetLastUnlockedLevel();
    if (!level) return;
    // The stops are reported as available here, once per Prepare, and not when the ball reaches
    // them.
    if (level->HaveActiveCoinPot())
        RetiredAnalytics::LogIngameFeaturesAction(IGF::CoinPot, IGFAction::Available, lastLevel);
    if (const auto machine = level->GetActiveSlotMachine()) {
        // The wheels already stand a few faces before the spin's result.
        if (machine->activeSlots) machine->activeSlots->SetPrize(run.Wallet().GetSlotsPrize());
        RetiredAnalytics::LogIngameFeaturesAction(IGF::SlotMachine, IGFAction::Available, lastLevel);
    }
    if (level->HaveActivePickGameCards())
        RetiredAnalytics::LogIngameFeaturesAction(IGF::PickGameCards, IGFAction::Available, lastLevel);
}

void RunRewardStops::KeepCardOver(UIItem& card, const Engine::Transform& stop, float height,
                                  const Engine::Camera& camera, bool eased, const UI& ui) {
    // Gives callers outside this file the same placement rules as the stops' own cards; without
    // easing the card goes to its place in one step.
    Follow(card, stop, height, camera, eased ? FollowShare() : 1.0f, ui);
}

void RunRewardStops::Clear() {
    // A payout still waiting must not run after this, or OnRewardedSuccess_CoinPotClaimLater would
    // add the old pot to a run that has been cleared.
    coinPotLanding.Kill();
    activeCoinPot = nullptr;
    activeCoinPotClaiming = false;
    activeSlotMachine = nullptr;
    activeSlotMachineClaiming = false;
    UI& ui = *run.Shared().ui;
    ui.coinPotPopup->SetAction({});
    ui.coinPotPopup->Hide(true);
    ui.slotMachinePopup->SetAction({});
    ui.slotMachinePopup->Hide(true);
    activePickGameCards = nullptr;
    activePickGameCardsClaiming = false;
    ui.pickGameCardsPopup->SetAction({}, {});
    ui.pickGameCardsPopup->Hide(true);
    BaseMediator::Close(carousel);
}

void RunRewardStops::SetActive(bool active) {
    RunBall* const ball = run.Ball();
    if (!ball) return;
    if (!active) {
        // This list has to match the six Add calls below. An event added there but left out here
        // would keep its handler after the stops are switched off, and gain a second one at the
        // next switch on.
        for (auto* event : {&ball->OnCoinPotEnter, &ball->OnCoinPotExit, &ball->OnSlotMachineEnter,
                            &ball->OnSlotMachineExit, &ball->OnPickGameCardsEnter, &ball->OnPickGameCardsExit})
            event->RemoveAll(run);
        return;
    }
    ball->OnCoinPotEnter.Add(run, [this](Engine::Collider& c) { Gameplay_OnCoinPotEnter(c); });
    ball->OnCoinPotExit.Add(run, [this](Engine::Collider& c) { Gameplay_OnCoinPotExit(c); });
    ball->OnSlotMachineEnter.Add(run, [this](Engine::Collider& c) { Gameplay_OnSlotMachineEnter(c); });
    ball->OnSlotMachineExit.Add(run, [this](Engine::Collider& c) { Gameplay_OnSlotMachineExit(c); });
    ball->OnPickGameCardsEnter.Add(run, [this](Engine::Collider& c) { Gameplay_OnPickGameCardsEnter(c); });
    ball->OnPickGameCardsExit.Add(run, [this](Engine::Collider& c) { Gameplay_OnPickGameCardsExit(c); });
}

void RunRewardStops::Update() {
    RunBall* const ball = run.Ball();
    // The ball supplies the camera, so without a ball the cards stay where they are.
    const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr;
    if (!camera) return;
    UI& ui = *run.Shared().ui;
    if (activeCoinPot && ui.coinPotPopup->isVisible)
        Follow(*ui.coinPotPopup, activeCoinPot->GetTransform(), coinPotCardHeight, *camera, FollowShare(), ui);
    // Both conditions are needed: the carousel hides a card while its stop stays active, and a
    // claim in progress also keeps its stop after the card has gone.
    if (activeSlotMachine && ui.slotMachinePopup->isVisible)
        Follow(*ui.slotMachinePopup, activeSlotMachine->GetTransform(), slotMachineCardHeight, *camera, FollowShare(),
               ui);
    if (activePickGameCards && ui.pickGameCardsPopup->isVisible) {
        Follow(*ui.pickGameCardsPopup, activePickGameCards->GetTransform(), pickGameCardsCardHeight, *camera,
               FollowShare(), ui);
    }
}

// Called right after Show, so that a card opens over its stop instead of sliding in from where it
// was last used.
void RunRewardStops::PlaceCard(UIItem& card, const Engine::Transform& stop, float height) const {
    RunBall* const ball = run.Ball();
    if (const Engine::Ref<Engine::Camera> camera = ball ? ball->GameCamera() : nullptr)
        Follow(card, stop, height, *camera, 1.0f, *run.Shared().ui);
}

std::vector<const UIItem*> RunRewardStops::CardsOnRoad() const {
    const UI& ui = *run.Shared().ui;
    std::vector<const UIItem*> cards;
    // The popups are of different classes, and the braces need one common pointer type, hence the
    // casts. A card counts as long as its object is active, whatever its isVisible says.
    for (const UIItem* card :
         {static_cast<const UIItem*>(ui.coinPotPopup.Get()), static_cast<const UIItem*>(ui.slotMachinePopup.Get()),
          static_cast<const UIItem*>(ui.pickGameCardsPopup.Get())})
        if (card && card->Object().IsActiveInHierarchy()) cards.push_back(card);
    return cards;
}

// Sideways, to the nearest place beside the other cards that covers none of them and stays on the screen. Cards are
// taken at their full size, so that one that is still springing open makes way already.
void RunRewardStops::MakeWay(UIItem& card, const std::vector<const UIItem*>& others) {
    const auto isOver = [&](const Engine::Touch& touch) { return card.Rect().ContainsScreenPoint(touch.position); };
    if (others.empty() || std::ranges::any_of(Engine::Input::Touches(), isOver)) return;
    const auto halfSize = [](const Engine::RectTransform& rect) {
        // Half the layout size in pixels: a width of 600 units at a scale factor of 1.5 gives 450.
        return Vector2{rect.Width(), rect.Height()} * (0.5f * Engine::Canvas::ScaleFactor());
    };
    Engine::RectTransform& rect = card.Rect();
    const Vector2 middle = rect.ScreenPoint();
    const Vector2 half = halfSize(rect);
    const float gap = half.x * 2.0f * cardGapShare;
    const float screenWidth = static_cast<float>(Engine::Screen::Size().x);
    const auto covers = [&](float x) {
        return std::ranges::any_of(others, [&](const UIItem* other) {
            // Two cards overlap when their middles are closer than the sum of their half sizes on
            // both axes. Cards that merely touch do not count, and y stays as it is since the card
            // moves sideways.
            const Vector2 reach = half + halfSize(other->Rect());
            const Vector2 at = other->Rect().ScreenPoint();
            return std::abs(x - at.x) < reach.x && std::abs(middle.y - at.y) < reach.y;
        });
    };
    // A card that covers nothing is left alone, so calling this again after a successful move
    // changes nothing while the others hold still.
    if (!covers(middle.x)) return;
    std::optional<float> best;
    for (const UIItem* other : others) {
        // With both half widths at 100 the gap is 8 and the reach 208. For a card at 540 and
        // another at 500 the places are 292 and 708; on a screen 1000 wide both fit, and 708 wins,
        // being 168 away against 248.
        const float reach = half.x + halfSize(other->Rect()).x + gap;
        for (const float x : {other->Rect().ScreenPoint().x - reach, other->Rect().ScreenPoint().x + reach}) {
            // A place beside one card may lie on top of another, so it is tested against the whole
            // list again.
            if (x - half.x < 0.0f || x + half.x > screenWidth || covers(x)) continue;
            if (!best || std::abs(x - middle.x) < std::abs(*best - middle.x)) best = x;
        }
    }
    // If no place fits, the card stays put and overlaps, which is preferred to pushing it off the
    // screen.
    if (best)
        rect.SetAnchoredPosition(rect.AnchoredPosition() +
                                 Vector2{*best - middle.x, 0.0f} / Engine::Canvas::ScaleFactor());
}

void RunRewardStops::Gameplay_OnCoinPotEnter(Engine::Collider& collider) {
    // A second pot entered during a claim is ignored; otherwise it would take over activeCoinPot,
    // and the landing would mark the wrong pot as collected.
    if (!run.currentLevel || activeCoinPotClaiming) return;
    activeCoinPot = run.currentLevel->GetCoinPot(&collider);
    // Under the carousel its card waits until the carousel closes.
    if (!activeCoinPot || carousel) return;
    InGameCoinPotPopup& popup = *run.Shared().ui->coinPotPopup;
    popup.SetDetails(coinPotCoins * coinValue);
    popup.SetAction({run, [this] { OnCoinPotClaim(); }});
    popup.Show(false);
    PlaceCard(popup, activeCoinPot->GetTransform(), coinPotCardHeight);
}

void RunRewardStops::Gameplay_OnCoinPotExit(Engine::Collider&) {
    LeaveCoinPot();
}

// Shared by the exit event and LeaveStops.
void RunRewardStops::LeaveCoinPot() {
    InGameCoinPotPopup& popup = *run.Shared().ui->coinPotPopup;
    popup.Hide(false);
    popup.SetAction({});
    // A claim in progress keeps the pot until its coins have landed.
    if (!activeCoinPotClaiming) activeCoinPot = nullptr;
}

void RunRewardStops::OnCoinPotClaim() {
    if (!activeCoinPot || activeCoinPotClaiming) return;
    SharedData& shared = run.Shared();
    run.Record().cleanRun = false;
    // Set before the ball is stopped, so that an exit event arriving from here on hides the card
    // but leaves activeCoinPot for the landing.
    activeCoinPotClaiming = true;
    if (RunBall* const ball = run.Ball()) ball->Stop(false, OrientedPoint::none);
    run.currentAdPlacement = Telvane::AdPlacement::GoldPot;
    shared.ConsumeRVTicket(Telvane::AdPlacement::GoldPot);
    run.Record().adsSkippedRV.push_back(Telvane::AdPlacement::GoldPot);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::claim,
                                              Telvane::AdPlacement::GoldPot);
    }
    shared.ui->coinPotPopup->SetAction({});
    shared.ui->ConsumeRVTicket(run.Wallet().GetRVTickets(), {run, [this] { OnRewardedSuccess_CoinPotClaim(); }});
}

void RunRewardStops::OnRewardedSuccess_CoinPotClaim() {
    UI& ui = *run.Shared().ui;
    ui.coinPotPopup->SetAction({});
    CoinParticles& coins = *ui.coinParticlesBig;
    const Engine::Ref<Engine::RectTransform> label = ui.coinPotPopup->CoinsLabelRect();
    // If the card has no coins label, the coins take off from the card as a whole.
    coins.source = label ? label : Engine::Ref<Engine::RectTransform>(&ui.coinPotPopup->Rect());
    // Into the level's coins, which the run shows and which count them, not the balance, which the run keeps hidden.
    coins.Redirect(&ui.levelCoinsDisplay->Rect());
    coins.Show(coinsFlightSeconds, coinsHoming);
    ui.coinPotPopup->Hide(false);
    // Held in a member and not fired off on its own, so that Clear can cancel it.
    coinPotLanding.Start(run).Wait(coinPotLandsAfter).Call([this] { OnRewardedSuccess_CoinPotClaimLater(); });
}

void RunRewardStops::OnRewardedSuccess_CoinPotClaimLater() {
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::GoldPot, EV::OfferNames::coreCoinPotClaim,
                                     {.items = {{EV::OfferItems::coinPot, 1}}});
    }
    run.Wallet().OnCollectedCoinPot();
    // The pot's coins join the level's, which the finish pays at ten each.
    record.runCollectedPhysicalCoins += coinPotCoins;
    record.coinPotCollectedPhysicalCoins = coinPotCoins;
    // With 35 coins picked up and 20 in the pot, the record holds 55, the HUD shows 550 and the
    // notice reads +200.
    run.hud.SetLevelCoins(record.runCollectedPhysicalCoins * coinValue, true);
    run.hud.Notify(fmt::format("+{}", coinPotCoins * coinValue), Color::white);
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    if (activeCoinPot) activeCoinPot->SetCollected(true);
    // The pot is marked as collected before it is forgotten, and the claiming flag is lowered
    // after that, so a new pot can be entered once this one is settled.
    activeCoinPot = nullptr;
    activeCoinPotClaiming = false;
    RetiredAnalytics::LogIngameFeaturesAction(IGF::CoinPot, IGFAction::Claim, run.Wallet().GetLastUnlockedLevel());
}

void RunRewardStops::Gameplay_OnSlotMachineEnter(Engine::Collider& collider) {
    if (!run.currentLevel || activeSlotMachineClaiming) return;
    activeSlotMachine = run.currentLevel->GetSlotMachine(&collider);
    // The stop is remembered even under the carousel, since ShowOtherStopCards needs it to bring
    // the card back when the player declines.
    if (!activeSlotMachine || carousel) return;
    InGameSlotMachinePopup& popup = *run.Shared().ui->slotMachinePopup;
    popup.SetAction({run, [this] { OnSlotMachineClaim(); }});
    popup.Show(false);
    PlaceCard(popup, activeSlotMachine->GetTransform(), slotMachineCardHeight);
    UIPublicEvents::FireOnSlotsEnter(Hum(activeSlotMachine));
}

void RunRewardStops::Gameplay_OnSlotMachineExit(Engine::Collider&) {
    LeaveSlotMachine();
}

void RunRewardStops::LeaveSlotMachine() {
    InGameSlotMachinePopup& popup = *run.Shared().ui->slotMachinePopup;
    popup.Hide(false);
    popup.SetAction({});
    // During a claim the machine is still needed, by the mediator and by OnSlotMachineContinue.
    // The exit event is left out as well, because the mediator fires its own on closing.
    if (activeSlotMachineClaiming) return;
    // Fired while activeSlotMachine is still set, as Hum takes the audio source from it.
    UIPublicEvents::FireOnSlotsExit(Hum(activeSlotMachine));
    activeSlotMachine = nullptr;
}

void RunRewardStops::OnSlotMachineClaim() {
    if (!activeSlotMachine || activeSlotMachineClaiming) return;
    SharedData& shared = run.Shared();
    run.Record().cleanRun = false;
    // Raised before the ball stops and the card hides, so LeaveSlotMachine returns early from now
    // until OnSlotMachineContinue lowers it.
    activeSlotMachineClaiming = true;
    if (RunBall* const ball = run.Ball()) ball->Stop(false, OrientedPoint::none);
    shared.ui->slotMachinePopup->Hide(false);
    shared.ui->slotMachinePopup->SetAction({});
    run.currentAdPlacement = Telvane::AdPlacement::InGameSlotMachine;
    shared.ConsumeRVTicket(Telvane::AdPlacement::InGameSlotMachine);
    run.Record().adsSkippedRV.push_back(Telvane::AdPlacement::InGameSlotMachine);
    if (shared.eventAnalytics) {
        shared.eventAnalytics->BeginRVSkipped(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::claim,
                                              Telvane::AdPlacement::InGameSlotMachine);
    }
    shared.ui->ConsumeRVTicket(run.Wallet().GetRVTickets(), {run, [this] { OnRewardedSuccess_SlotMachineClaim(); }});
}

void RunRewardStops::OnRewardedSuccess_SlotMachineClaim() {
    SharedData& shared = run.Shared();
    Economy& economy = run.Wallet();
    // Stays paused while the slot machine's screen is up; OnSlotMachineContinue is the matching
    // end, and without it the run would stay paused.
    economy.PauseRun(true);
    economy.OnCollectedSlotMachine();
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(Telvane::AdPlacement::InGameSlotMachine, EV::OfferNames::slotMachine,
                                     {.items = {{EV::OfferItems::slotMachineSpin, 1}}});
    }
    MediatorSlotMachine::Create(shared, activeSlotMachine, {run, [this] { OnSlotMachineContinue(); }}, "InLevel",
                                MediatorSlotMachine::OpenSource::core_game);
    if (activeSlotMachine) activeSlotMachine->SetCollected(true);
    ShowRunHud(false);
    RetiredAnalytics::LogIngameFeaturesAction(IGF::SlotMachine, IGFAction::Claim, economy.GetLastUnlockedLevel());
}

void RunRewardStops::OnSlotMachineContinue() {
    if (run.currentLevel) StoredMarks::slotMachineLevel.Set(run.currentLevel->GetId());
    ShowRunHud(true);
    run.checkpoints.UpdateSpawnpointSpheresStates(true);
    // The wheels are put back before the reference is dropped, since nothing here could reach them
    // afterwards.
    if (activeSlotMachine) activeSlotMachine->ResetSlotsLocation();
    activeSlotMachine = nullptr;
    activeSlotMachineClaiming = false;
    run.Record().slotMachineClaimed = true;
    run.Wallet().PauseRun(false);
}

void RunRewardStops::Gameplay_OnPickGameCardsEnter(Engine::Collider& collider) {
    // Unlike the other two stops, this one is not remembered while the carousel is open, so no
    // card for it appears on return.
    if (!run.currentLevel || carousel) return;
    activePickGameCards = run.currentLevel->GetPickGameCards(&collider);
    if (!activePickGameCards) return;
    InPickGameCardsPopup& popup = *run.Shared().ui->pickGameCardsPopup;
    popup.SetAction({}, {run, [this] { OnPickGameCardsClaimFree(); }});
    popup.Show(false);
    PlaceCard(popup, activePickGameCards->GetTransform(), pickGameCardsCardHeight);
    run.Shared().PresentRewardedAd(Telvane::AdPlacement::PickACard);
}

void RunRewardStops::Gameplay_OnPickGameCardsExit(Engine::Collider&) {
    LeavePickGameCards();
}

// There is no claim to wait for here: OnPickGameCardsClaimFree forgets the stop itself, and an
// exit event after it merely hides and clears again.
void RunRewardStops::LeavePickGameCards() {
    InPickGameCardsPopup& popup = *run.Shared().ui->pickGameCardsPopup;
    popup.Hide(false);
    popup.SetAction({}, {});
    activePickGameCards = nullptr;
    activePickGameCardsClaiming = false;
}

void RunRewardStops::OnPickGameCardsClaimFree() {
    if (!activePickGameCards || carousel) return;
    SharedData& shared = run.Shared();
    // How the pause ends depends on the carousel: declining resumes the run through
    // PauseRun(false), while picking a mode adds up the run's time and resets it.
    run.Wallet().PauseRun(true);
    run.Record().cleanRun = false;
    if (RunBall* const ball = run.Ball()) {
        ball->Stop(false, OrientedPoint::none);
        // While the carousel is up, a drag turns the cards and not the ball.
        ball->SetInteractable(false);
    }
    if (run.currentLevel) StoredMarks::pickGameCardsLevel.Set(run.currentLevel->GetId());
    shared.ui->pickGameCardsPopup->Hide(false);
    shared.ui->pickGameCardsPopup->SetAction({}, {});
    // The cards of the stops beside it give way to the carousel, and come back if the player declines.
    ShowOtherStopCards(false);
    // A notice still rising from the road would cross the cards.
    shared.ui->inGameNotificationLabel->Hide(true);
    // Marked before the player has chosen, so the cards are used up even if the carousel is
    // declined.
    activePickGameCards->SetCollected(true);
    activePickGameCards = nullptr;
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    ShowRunHud(false);
    RetiredAnalytics::LogIngameFeaturesAction(IGF::PickGameCards, IGFAction::Claim,
                                              run.Wallet().GetLastUnlockedLevel());
    run.currentAdPlacement = Telvane::AdPlacement::None;
    carousel = MediatorPickGameCarousel::Create(shared,
                                                {run, [this](GameMode mode) { MediatorPickGameCarousel_OnPlay(mode); }},
                                                {run, [this] { MediatorPickGameCarousel_OnContinue(); }}, true);
}

// Undoes the claim's steps one by one: the other cards, the HUD, the ball's control and the pause.
// A step added to OnPickGameCardsClaimFree that changes the run needs its counterpart here.
void RunRewardStops::MediatorPickGameCarousel_OnContinue() {
    carousel = nullptr;
    ShowOtherStopCards(true);
    ShowRunHud(true);
    run.checkpoints.UpdateSpawnpointSpheresStates(true);
    if (RunBall* const ball = run.Ball()) ball->SetInteractable(true);
    run.Wallet().PauseRun(false);
}

void RunRewardStops::MediatorPickGameCarousel_OnPlay(GameMode gameMode) {
    carousel = nullptr;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    Economy& economy = run.Wallet();
    economy.OnCollectedPickGame();
    run.gameState = StateGameBase::GameState::preparing;
    record.pickGameCardsClaimed = true;
    if (const Engine::Ref<Level> level = run.currentLevel) {
        // The run goes on where the ball stopped, looking towards the finish.
        const Vector3 at = run.Ball() ? run.Ball()->Position() : level->GetStartSpawnPoint(Space::World).position;
        OrientedPoint finish = level->GetPointFinish(Space::World);
        // The level may give no finish point in world space; the other finish point then serves
        // for the heading.
        if (finish.IsNone()) finish = level->GetFinishPoint();
        // Level, not tilted up or down towards a finish that lies higher or lower: the ball and its chase camera set
        // off from this heading when the run is taken up again.
        Vector3 toward = finish.position - at;
        // From (0, 2, 0) to a finish at (3, 7, 4) the direction becomes (3, 0, 4), of length 5.
        // With the finish straight above or below, the length is 0 and gives no heading, so the
        // start point's rotation is used.
        toward.y = 0.0f;
        const Quaternion facing = Math::length(toward) > 0.01f ? Math::LookRotation(toward, Math::up)
                                                               : level->GetStartSpawnPoint(Space::World).rotation;
        // Stored relative to the level, so the point still fits if the level stands elsewhere when
        // the run is resumed.
        record.resumeSpawnpoint = level->InverseTransformOrientedPoint({at, facing});
        record.resumeLevelID = level->GetId();
    }
    record.resumeEnvironmentID = EnvironmentSetter::instance().EnvironmentID();
    record.cleanRun = false;
    // The time has to be taken over before ResetRun, which starts the economy's run afresh.
    record.runTime += economy.GetRunTime();
    economy.ResetRun();
    record.gameModesEntered += 1;
    // Read before the timer is stopped, then rounded to a whole number.
    record.playtimeNet += Math::RoundToInt(run.PlaytimeTimer().GetTime(0));
    run.PlaytimeTimer().StopTimer();
    // Cloned after the fields above are written: what the resumed run should find must be in the
    // record by now, as later changes would miss the copy.
    shared.resumeGameplayData = record.CreateClone();
    if (shared.eventAnalytics)
        shared.eventAnalytics->SetGameModeMetadata(EV::GameTrigger::cards_level, EV::GameSource::level);
    PickGame_OnPlay(gameMode, GESource::pick_a_game_core);
}

void RunRewardStops::PickGame_OnPlay(GameMode gameMode, GESource geSource) {
    // No mode means no transition and no change of screen.
    if (gameMode == GameMode::none) return;
    SharedData& shared = run.Shared();
    shared.ui->ShowTransitionScreen(modeHandOverFade,
                                    {run,
                                     [&run = run, &shared, gameMode, geSource] {
                                         // Captures run itself and not this object, so that
                                         // nothing here is needed once the run has been left. If
                                         // leaving is refused, no gameplay data is touched.
                                         if (!run.LeaveForGameMode(gameMode)) return;
                                         if (!shared.currGameplayData) return;
                                         // Looked up after LeaveForGameMode and not captured
                                         // beforehand, so the source goes to the data that is
                                         // current after the switch.
                                         shared.currGameplayData->geSource = geSource;
                                         // Links the mode's play to the run it came from; with no
                                         // run to resume the link is empty.
                                         shared.currGameplayData->gameplayID_original =
                                             shared.resumeGameplayData ? shared.resumeGameplayData->gameplayID : "";
                                     }},
                                    false);
}

// Does for the stops still active what their exit events would do, for when the ball leaves
// without one. Claims in progress at the pot and the slot machine keep their stop.
void RunRewardStops::LeaveStops() {
    if (activeCoinPot) LeaveCoinPot();
    if (activeSlotMachine) LeaveSlotMachine();
    if (activePickGameCards) LeavePickGameCards();
}

void RunRewardStops::ShowOtherStopCards(bool state) {
    UI& ui = *run.Shared().ui;
    // Hiding leaves the active stops alone, so the second half can tell which cards to bring back.
    // A stop that was left in the meantime is null by then and stays hidden, and one being claimed
    // is passed over.
    if (!state) {
        ui.coinPotPopup->Hide(true);
        ui.slotMachinePopup->Hide(true);
        return;
    }
    if (activeCoinPot && !activeCoinPotClaiming) {
        ui.coinPotPopup->SetAction({run, [this] { OnCoinPotClaim(); }});
        ui.coinPotPopup->Show(false);
    }
    if (activeSlotMachine && !activeSlotMachineClaiming) {
        ui.slotMachinePopup->SetAction({run, [this] { OnSlotMachineClaim(); }});
        ui.slotMachinePopup->Show(false);
    }
}

void RunRewardStops::ShowRunHud(bool state) {
    run.hud.ShowPlayButtons(state);
    // The ticket count is read at the moment the HUD returns, so tickets won on the slot machine
    // are included; when hiding, -1 is passed in place of a count.
    run.hud.ShowTickets(state, state ? run.Wallet().GetTickets() : -1);
    UI& ui = *run.Shared().ui;
    ui.levelProgressDisplayTabs->Show(state, false);
    ui.SetActiveDisplayRVTickets(false, -1, !state);
}

}  // namespace Vessa
