/*
 * Runs the pick-a-game window from opening to closing. Init settles the pair of modes and shows
 * the container, then OnScreenShown wires the window and deals the pair. A picked card leads to
 * Continue, by way of a free offer for the super bonus, while a new deal replaces the pair and
 * leaves the window open. The pair in currentOptions must match the cards on show, because
 * OnSelect turns a card number back into a mode through it.
 */
#include "flow/gamemodes/MediatorPickGame.h"

#include "engine/core/Enum.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/gamemodes/FreeOffer.h"
#include "flow/gamemodes/ScreenPickGame.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "progress/economy/Economy.h"
#include "services/publisher/HalcynController.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;

/// Above this the daily trials run.
constexpr int trialsRetest = 3;
constexpr double superBonusRestHours = 24.0;

}  // namespace

Engine::Ref<MediatorPickGame> MediatorPickGame::Create(SharedData& shared, Engine::Action<GameMode> onPlay,
                                                       Engine::Action<> onContinue, bool newOptions) {
    return Open<MediatorPickGame>(shared, std::move(onPlay), std::move(onContinue), newOptions);
}

void MediatorPickGame::Init(Engine::Action<GameMode> onPlay, Engine::Action<> onContinue, bool newOptions) {
    OnPlay = std::move(onPlay);
    OnContinue = std::move(onContinue);
    const bool superBonus = CanShowSuperBonus();
    gameModesManager = GameModesManager::instance();
    GameModesManager& offers = *gameModesManager;
    const Options last = offers.GetLastOptions();
    const bool nothingDealt = last.first == GameMode::none && last.second == GameMode::none;
    const GameMode picked = offers.GetLastSelectedOption();
    // The played flag counts only if the pick belongs to the pair on record. With Race and
    // Football dealt and a played Challenge on record this is false, so the same pair comes back.
    const bool playedFromLast = offers.IsLastSelectedOptionPlayed() && (picked == last.first || picked == last.second);
    // A pair stays on the table until the player has played a card of it.
    currentOptions = newOptions || nothingDealt || playedFromLast ? offers.GetNewOptions(superBonus) : last;

    UIItemContainer& container = *shared.ui->screenPickGameContainer;
    // The callback is set before Show, so it is in place however soon the screen arrives.
    container.OnShown = {*this, [this] { OnScreenShown(); }};
    container.Show(false);
}

void MediatorPickGame::OnScreenShown() {
    screen = shared.ui->screenPickGameContainer->GetScreen<ScreenPickGame>();
    if (!screen) return;
    ScreenPickGame& window = *screen;
    window.showButtonContinue = static_cast<bool>(OnContinue);
    window.Show(false);
    window.SetActions({*this, [this](int card) { OnSelect(card); }}, {*this, [this] { OnContinueButton(); }},
                      {*this, [this] { OnDealAgain(); }});
    window.DealCards(currentOptions);
}

bool MediatorPickGame::CanShowSuperBonus() const {
    // The comparison is strict: at exactly 24.0 hours the super bonus is still held back.
    return shared.economy->GetTimeSinceLastFinishedSuperBonus().TotalHours() > superBonusRestHours;
}

void MediatorPickGame::OnDestroyMediator() {
    if (screen) {
        // Empty actions keep a late tap during hiding from reaching this mediator.
        screen->SetActions({}, {}, {});
        screen->Hide(false);
    }
    UIItemContainer& container = *shared.ui->screenPickGameContainer;
    container.OnShown = {};
    container.Hide(false);
}

void MediatorPickGame::OnSelect(int card) {
    // Card 1 is the first of the pair, and any other number takes the second.
    selectedOption = card == 1 ? currentOptions.first : currentOptions.second;
    gameModesManager->OnSelectOption(selectedOption);
    // Clearing the actions stops a second pick, or a new deal, while the super bonus's ticket is
    // still tearing.
    screen->SetActions({}, {}, {});
    if (selectedOption != GameMode::SuperBonus) return Continue();
    currentAdPlacement = Telvane::AdPlacement::Super_Bonus_Level;
    ClaimFreeOffer(shared, {.placement = currentAdPlacement},
                   {*this, [this] {
                        if (shared.eventAnalytics)
                            shared.eventAnalytics->EndRV(currentAdPlacement, EV::OfferNames::cardsPopupPlaySBL,
                                                         {.items = {{EV::OfferItems::pickGamePlaySbl, 1}}});
                        Continue();
                    }});
}

void MediatorPickGame::Continue() {
    if (HalcynController::GetDailyTrialsRetest() > trialsRetest) {
        Economy& economy = *shared.economy;
        // The reset is tried before logging, so the event carries the milestone and totals that
        // hold afterwards.
        economy.TryResetGMTokens();
        if (shared.eventAnalytics)
            shared.eventAnalytics->LogDailyTrials(
                "Play_FromLevelEnd_" + std::string(Engine::EnumName(selectedOption)), economy.GetCurrentGMMilestone(),
                economy.GetTotalGMMilestonesCompletedEver(), economy.GetTotalGMDailyTrialsStarted());
    }
    // Mode and callback move to locals first, so the call after DestroyMediator reads nothing from
    // this object.
    const GameMode mode = selectedOption;
    Engine::Action<GameMode> onPlay = std::move(OnPlay);
    DestroyMediator();
    if (onPlay) onPlay(mode);
}

void MediatorPickGame::OnContinueButton() {
    Engine::Action<> onContinue = std::move(OnContinue);
    DestroyMediator();
    if (onContinue) onContinue();
}

void MediatorPickGame::OnDealAgain() {
    currentAdPlacement = Telvane::AdPlacement::Deal_Again;
    ClaimFreeOffer(shared, {.placement = currentAdPlacement, .action = EV::UserAction::shuffle},
                   {*this, [this] { DealAgainGranted(); }});
}

void MediatorPickGame::DealAgainGranted() {
    if (shared.eventAnalytics)
        shared.eventAnalytics->EndRV(currentAdPlacement, EV::OfferNames::cardsPopup,
                                     {.items = {{EV::OfferItems::pickGameShuffle, 1}}});
    // The old pair is marked as skipped before the next is asked for, and the super bonus's rest
    // is checked anew, since it may have run out while the window was open.
    gameModesManager->OnSkipOptions();
    currentOptions = gameModesManager->GetNewOptions(CanShowSuperBonus());
    screen->DealCards(currentOptions);
}

}  // namespace Vessa
