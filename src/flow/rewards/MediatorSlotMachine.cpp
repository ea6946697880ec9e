/*
 * Runs the slot machine's screen from opening to payout. Init copies the prize into reward before
 * the player can touch anything, so the spin, the reveal and the payment work from one settled
 * result. Control then passes through OnSpin, the wheels' callback, OnSpinComplete and OnCollect,
 * with spun and collected letting the spin and the payment happen once. The screen and the wheels
 * belong to others, so OnDestroyMediator takes its callbacks off them before it calls OnContinue.
 */
#include "flow/rewards/MediatorSlotMachine.h"

#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/rewards/UISlotMachine.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/machines/SlotsBehaviour.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "ui/UIPublicEvents.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {

namespace {
constexpr float particlesSeconds = 1.0f;
constexpr float particlesHoming = 0.5f;
}  // namespace

Engine::Ref<MediatorSlotMachine> MediatorSlotMachine::Create(SharedData& shared, Engine::Ref<SlotMachine> slotMachine,
                                                             Engine::Action<> onContinue, std::string context,
                                                             OpenSource openedFrom) {
    return Open<MediatorSlotMachine>(shared, slotMachine, std::move(onContinue), std::move(context), openedFrom);
}

UISlotMachine& MediatorSlotMachine::Screen() const {
    return *shared.ui->uiSlotMachine;
}

void MediatorSlotMachine::Init(Engine::Ref<SlotMachine> machine, Engine::Action<> onContinue,
                               std::string analyticsContext, OpenSource source) {
    slotMachine = machine;
    OnContinue = std::move(onContinue);
    context = std::move(analyticsContext);
    openedFrom = source;
    Economy& economy = *shared.economy;
    // Kept as a copy: OnSpinComplete advances the spin count through AddSlotsSpin, so working the
    // prize out again at Collect could give another result.
    reward = SlotsReward::For(economy.GetSlotsPrize(), economy.GetSlotsSpins());

    // Both the machine and its activeSlots may be missing; the screen opens all the same, and
    // OnSpin then goes straight to the result.
    SlotsBehaviour* const slots = slotMachine ? slotMachine->activeSlots.Get() : nullptr;
    UIPublicEvents::FireOnSlotsEnter(slots ? slots->audioSourceSlots.Get() : nullptr);
    UISlotMachine& screen = Screen();
    screen.Show(false);
    screen.SetActions({*this, [this] { OnSpin(); }}, {*this, [this] { OnCollect(); }});
    const Engine::Ref<CameraOperator> rig = shared.gameplay ? shared.gameplay->GetCameraOperator() : nullptr;
    screen.SetDetails(rig ? rig->theCamera : nullptr, slots, true);
    if (slots) slots->SetPrize(reward.prize);
}

void MediatorSlotMachine::OnSpin() {
    // The outcome is already settled; a second tap while the wheels turn changes nothing.
    if (spun) return;
    spun = true;
    Screen().HideSpin();
    SlotsBehaviour* const slots = slotMachine ? slotMachine->activeSlots.Get() : nullptr;
    // With no wheels there is no callback to wait for. Spin is already hidden, so without this
    // call the player would not be shown Collect.
    if (!slots) return OnSpinComplete();
    // Should the wheels stop after the mediator has closed, the IsAlive check keeps the spin from
    // being counted and the shared screen from being changed.
    slots->SetAction([self = Engine::Ref<MediatorSlotMachine>(*this)] {
        if (self && self->IsAlive()) self->OnSpinComplete();
    });
    slots->StartSpinAni();
}

void MediatorSlotMachine::OnSpinComplete() {
    Screen().ShowCollect(true);
    Screen().SetPrizeDetails(reward);
    // The spin counts before anything is paid.
    shared.economy->AddSlotsSpin();
}

void MediatorSlotMachine::OnCollect() {
    // Only the first tap pays: the screen may still take a second one before it has gone.
    if (collected || !IsAlive()) return;
    collected = true;
    Screen().SetActions({}, {});
    Economy& economy = *shared.economy;
    UI& ui = *shared.ui;
    using EV = EventVocabulary;
    // A machine claimed on the road passes "InLevel", which is logged as SlotMachine_InLevel.
    const std::string resourceContext = "SlotMachine_" + context;
    // Each kind flies from the middle of the screen to its display. On a level the wallet is not shown, so they fly to
    // the counts that the run shows.
    const bool onLevel = !ui.displayCoins->isVisible;
    // The amount is handed on as it comes: particlesSeconds for coins and tickets, but the number
    // won for rvTickets, hence the auto parameter. Without a runDisplay the target is left alone,
    // as for rvTickets.
    const auto fly = [&](CoinParticles& particles, auto amount, UIItem* runDisplay = nullptr) {
        particles.source = &ui.genericScreenContainerOnTop->Rect();
        if (onLevel && runDisplay) particles.Redirect(&runDisplay->Rect());
        particles.Show(amount, particlesHoming);
    };
    // The three kinds are independent: a reward with coins and tickets pays and logs both, and a
    // kind at zero neither flies nor gets a LogResources entry.
    if (reward.coins > 0) {
        economy.AddCoins(reward.coins);
        fly(*ui.coinParticlesBig, particlesSeconds, ui.levelCoinsDisplay.Get());
        if (shared.eventAnalytics)
            shared.eventAnalytics->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn, resourceContext,
                                                reward.coins);
    }
    if (reward.tickets > 0) {
        economy.AddTickets(reward.tickets, EconomySettings::GetMaxTickets());
        fly(*ui.ticketParticlesBig, particlesSeconds, ui.ingameTickets.Get());
        if (shared.eventAnalytics)
            shared.eventAnalytics->LogResources(EV::ResCurrency::Ticket, EV::ResAction::Earn, resourceContext,
                                                reward.tickets);
    }
    if (reward.rvTickets > 0) {
        economy.AddRVTickets(reward.rvTickets);
        fly(*ui.rvTicketParticlesSmall, reward.rvTickets);
        if (shared.eventAnalytics)
            shared.eventAnalytics->LogResources(EV::ResCurrency::RVTicket, EV::ResAction::Earn, resourceContext,
                                                reward.rvTickets);
    }
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogCollect(
            EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::collect, EV::OfferNames::slotMachine,
            {.coins = reward.coins, .rvTickets = reward.rvTickets, .tickets = reward.tickets, .rollingOfferStep = -1});
    }
    // Comes after the payments above, so listeners that read the economy find the prize already
    // added.
    GameEvents::Fire_OnSpinSlots();
    DestroyMediator();
}

void MediatorSlotMachine::OnDestroyMediator() {
    SlotsBehaviour* const slots = slotMachine ? slotMachine->activeSlots.Get() : nullptr;
    // The wheels, the sound and the screen are let go first, because OnContinue may drop the
    // machine: RunRewardStops resets and forgets it there.
    if (slots) slots->SetAction({});
    UIPublicEvents::FireOnSlotsExit(slots ? slots->audioSourceSlots.Get() : nullptr);
    Screen().SetActions({}, {});
    Screen().Hide(false);
    if (OnContinue) OnContinue();
}

}  // namespace Vessa
