/*
 * Keeps a rewarded button in step with what can pay for it: a ticket, or else an ad that is ready
 * to show. LateUpdate picks the ticket or polls for the ad, and both paths end in SetButtonActive,
 * which also reports the impression. Impression and click are each reported at most once until the
 * object is disabled.
 */
#include "ui/rewards/RewardedAdButton.h"

#include "services/ads/AdController.h"
#include "ui/buttons/UIButton.h"
#include "ui/rewards/RewardedAdTicket.h"

REGISTER_COMPONENT(RewardedAdButton);
REGISTER_COMPONENT(RewardedAdShield);

void RewardedAdButton::Describe(Engine::Fields& fields) {
    fields("adPlacement", adPlacement)("forceAvailable", forceAvailable);
}

void RewardedAdButton::Awake() {
    button = GetComponent<Vessa::UIButton>();
    ticket = Object().GetComponentInChildren<RewardedAdTicket>(true);
    if (button) button->AddListener(*this, &RewardedAdButton::OnButtonClick);
    SetActiveTicket(false);
    if (const auto shield = Object().GetComponentInChildren<RewardedAdShield>(true)) shield->Object().SetActive(false);
}

void RewardedAdButton::OnDisable() {
    refreshTicket = true;
    impressioned = false;
    clicked = false;
}

void RewardedAdButton::LateUpdate() {
    const bool wantsTicket = rewardedAdTicketAvailable && !forceAvailable;
    // The exchange stands first so that the refresh request is cleared even when the ticket state
    // differs as well.
    if (std::exchange(refreshTicket, false) || isActiveTicket != wantsTicket) SetActiveTicket(wantsTicket);
    if (!isActiveTicket) PollAd();
}

void RewardedAdButton::SetActiveTicket(bool state) {
    // Without a ticket child the button stays in ad mode, so polling goes on.
    isActiveTicket = state && ticket;
    if (ticket) ticket->SetActive(state, 0.0f);
    if (isActiveTicket) SetButtonActive(true);
}

void RewardedAdButton::PollAd() {
    constexpr float pollSeconds = 0.5f;
    if (forceAvailable) return SetButtonActive(true);
    // The ad controller is asked at most every half second; between polls the button keeps its
    // state.
    if (Engine::Time::Now() - timeLastUpdated < pollSeconds) return;
    timeLastUpdated = Engine::Time::Now();
    SetButtonActive(Telvane::AdController::Instance().CanShowRewarded(adPlacement));
}

void RewardedAdButton::SetButtonActive(bool state) {
    if (!button) return;
    if (button->IsInteractable() != state) button->SetInteractable(state);
    // Reporting is tested before the exchange, so the impression is not used up while reporting is
    // off.
    if (state && reportsImpressions && !std::exchange(impressioned, true))
        OnRVButtonAction(*this, RVButtonAction::Impression);
}

void RewardedAdButton::OnButtonClick() {
    // A tap before the impression is dropped without setting clicked, so a later one still counts.
    if (!impressioned || std::exchange(clicked, true)) return;
    OnRVButtonAction(*this, isActiveTicket ? RVButtonAction::ClickTicket : RVButtonAction::ClickAd);
}
