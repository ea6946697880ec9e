#pragma once

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Vessa {

class TicketsDisplay;
class UIButton;

/// Offers tickets to a player who has too few left to enter a race. Its opener grants them.
class ScreenNoTickets final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetActions(Engine::Action<> onClaim, Engine::Action<> onBack);
    void ShowButtonBack();

    /// Filled by the opener: the balance, and what the claim gives.
    Engine::Ref<TicketsDisplay> ticketsDisplay;
    Engine::Ref<TicketsDisplay> buttonClaimTickets;

private:
    Engine::Action<> OnClaim;
    Engine::Action<> OnBack;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<UIButton> buttonBack;
};

}  // namespace Vessa
