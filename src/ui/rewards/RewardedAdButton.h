#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdPlacement.h"

class RewardedAdTicket;
namespace Vessa {
class UIButton;
}

enum class RVButtonAction { None, Impression, ClickAd, ClickTicket };

/// A badge for offers that need an ad. Since tickets settle every offer, it stays hidden.
class RewardedAdShield final : public Engine::Component {};

/// Beside the button of a rewarded offer: it decides whether the button can be pressed and shows its ticket, and
/// reports one impression and one tap for each showing. It grants nothing.
class RewardedAdButton final : public Engine::Component {
public:
    static inline Engine::Event<RewardedAdButton&, RVButtonAction> OnRVButtonAction;
    /// Impressions count only once the interface has loaded; before that, screens are shown only to set them up.
    static inline bool reportsImpressions = false;

    /// Every offer can be claimed with a ticket, whatever the player holds.
    static constexpr bool rewardedAdTicketAvailable = true;
    static void SetRewardedAdTicketAvailable(bool /*state*/) {}

    void Describe(Engine::Fields& fields) override;

    Telvane::AdPlacement adPlacement{};
    /// Always pressable, with neither a ticket nor an ad.
    bool forceAvailable = false;

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetActiveTicket(bool state);
    void PollAd();
    void SetButtonActive(bool state);
    void OnButtonClick();

    Engine::Ref<Vessa::UIButton> button;
    Engine::Ref<RewardedAdTicket> ticket;
    bool isActiveTicket = false;
    bool refreshTicket = false;
    bool impressioned = false;
    bool clicked = false;
    float timeLastUpdated = 0.0f;
};
