/*
 * Runs the game modes' tab on the home screen, where plays are paid in coins and count towards the
 * daily trials. Init hides home's own items and loads the screen; OnScreenShown fills the bar,
 * places the carousel and, if a milestone is complete, opens the collect window. A play the player
 * can't afford detours through the no-coins window and back to the ring, while a collected
 * milestone gives packs and moves on to the worlds collection. Progress and coins live in the
 * shared economy, so the screens are refilled from it after each change. CloseScreens and HideHome
 * undo the setup when the mediator is destroyed.
 */
#include "flow/gamemodes/MediatorPickGameHome.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Enum.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/gamemodes/DailyTrialsPanel.h"
#include "flow/gamemodes/FreeOffer.h"
#include "flow/gamemodes/MediatorPickGameCarousel.h"
#include "flow/gamemodes/PickGameCarousel.h"
#include "flow/gamemodes/ScreenDailyTrialsScreens.h"
#include "flow/home/ScreenGameModesHome.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/home/ScreenNoCoins.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/missions/ButtonMissions.h"
#include "flow/worlds/MediatorWorldsCollection.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/publisher/HalcynController.h"
#include "ui/buttons/ButtonWorldsCollection.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LevelsGroupDisplay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;

constexpr std::string_view homeScreenPath = "Prefabs/_UI/GameModes/ScreenGameModesHome";
constexpr std::string_view collectScreenPath = "Prefabs/_UI/GameModes/ScreenDailyTrialsCollect";
constexpr std::string_view noCoinsScreenPath = "Prefabs/_UI/GameModes/ScreenNoCoins";
// Compared with a strict `>`, so a retest of 3 leaves the daily reset out and 4 is the first value
// to run it.
constexpr int lastRetestWithoutTrials = 3;
// The ring stands lower than in a level, under the trials' bar, and leans back a little.
constexpr Vector3 canvasPlace{0.0f, -0.666f, 11.0f};
constexpr Vector3 cardsPlace{0.0f, 0.3f, 13.0f};
constexpr float cardsTilt = 3.0f;  // degrees about x
constexpr float playEndDelay = 0.4f;
constexpr float collectHideDelay = 0.1f;
constexpr float coinsFlightSeconds = 1.0f;
constexpr float coinsCountDelay = 0.666f;
constexpr float noCoinsCloseDelay = 1.666f;

}  // namespace

Engine::Ref<MediatorPickGameHome> MediatorPickGameHome::Create(SharedData& shared, Engine::Action<GameMode> onPlay,
                                                               Engine::Action<bool, bool> onExitNeeded) {
    return Open<MediatorPickGameHome>(shared, std::move(onPlay), std::move(onExitNeeded));
}

void MediatorPickGameHome::Init(Engine::Action<GameMode> onPlay, Engine::Action<bool, bool> onExitNeeded) {
    OnPlay = std::move(onPlay);
    OnExitNeeded = std::move(onExitNeeded);
    // A new day of trials begins on the first visit more than a day after the last.
    if (HalcynController::GetDailyTrialsRetest() > lastRetestWithoutTrials) shared.economy->TryResetGMTokens();
    HideHome(true);
    UIItemContainer& container = *shared.ui->genericScreenContainerUnderTabBar;
    container.resourcePath = homeScreenPath;
    container.Show({*this, [this] { OnScreenShown(); }}, false);
}

// Home's own buttons would stand over the ring, which its camera draws beneath the interface.
void MediatorPickGameHome::HideHome(bool hide) {
    UI& ui = *shared.ui;
    const Engine::Ref<UIItem> items[] = {ui.screenHomeTabs, ui.buttonStart, ui.levelsGroupDisplay, ui.buttonMissions};
    if (hide) {
        // Only items visible now are remembered. If the missions button was already hidden it
        // stays out of the list, and closing the tab doesn't bring it up.
        hiddenHome.clear();
        for (const Engine::Ref<UIItem>& item : items) {
            if (!item || !item->isVisible) continue;
            hiddenHome.push_back(item);
            item->Hide(false);
        }
        return;
    }
    // The exchange empties the list as the loop takes it over, so a second call finds nothing to
    // show.
    for (const Engine::Ref<UIItem>& item : std::exchange(hiddenHome, {})) {
        if (item) item->Show(false);
    }
}

PickGameCarousel& MediatorPickGameHome::Carousel() const {
    return *shared.ui->pickGameCarousel;
}

void MediatorPickGameHome::OnScreenShown() {
    if (!IsAlive()) return;
    screenGameModesHome = shared.ui->genericScreenContainerUnderTabBar->GetScreen<ScreenGameModesHome>();
    if (!screenGameModesHome) return;
    screenGameModesHome->SetActions({*this, [this] { OnPlayButton(); }});
    FillPanel(shared.economy->GetCurrentGMMilestone());
    PickGameCarousel& carousel = Carousel();
    const GameMode current = carousel.GetCurrentCard();
    // A ring without a card, or one left on the super bonus, gets a random mode with the super
    // bonus left out.
    if (current == GameMode::none || current == GameMode::SuperBonus)
        carousel.SetCurrentCard(MediatorPickGameCarousel::RandomGameMode(false), false);
    carousel.SetCanvasLocation(canvasPlace, Math::identity);
    carousel.SetCardsContainerLocation(cardsPlace, Math::Euler(cardsTilt, 0.0f, 0.0f));
    carousel.Show(false);
    carousel.ShowBackground(false);
    carousel.SetActions({*this, [this] { UpdatePrice(); }}, {});
    carousel.SetActiveInput(true);
    // Called directly so that the price is right before the carousel first reports a change.
    UpdatePrice();
    // A completed milestone comes before the next play: the ring loses its input and the collect
    // window opens over the tab.
    if (!shared.economy->CanCompleteCurrentGMMilestone()) return;
    carousel.SetActiveInput(false);
    UIItemContainer& container = *shared.ui->genericScreenContainerCanvasOnTop;
    container.resourcePath = collectScreenPath;
    container.Show({*this, [this] { OnCollectShown(); }}, false);
}

// The milestone is a parameter because OnCollectShown draws the bar one step ahead of the economy;
// the token count is read fresh on each call.
void MediatorPickGameHome::FillPanel(int milestone) {
    if (!screenGameModesHome || !screenGameModesHome->dailyTrialsPanel) return;
    screenGameModesHome->dailyTrialsPanel->SetDetails(
        shared.economy->GetGMTokens(), milestone, Economy::GetGMMilestones(), shared.worldsManager->IsPrizeAvailable());
}

void MediatorPickGameHome::UpdatePrice() {
    if (!IsAlive() || !screenGameModesHome) return;
    selectedOption = Carousel().GetCurrentCard();
    const int price = shared.economy->GetGMCoinPrice(selectedOption);
    // Having exactly the price is enough: 100 coins pay for a price of 100.
    screenGameModesHome->SetCoinPrice(price, shared.economy->GetCoins() >= price);
}

void MediatorPickGameHome::OnPlayButton() {
    // PlaySelected sets `playing` and nothing here clears it, so one mediator starts at most one
    // play. A refused payment leaves it false, and the player can try again.
    if (!IsAlive() || playing) return;
    Economy& economy = *shared.economy;
    // The card and its price are read again at the tap, so the charge doesn't depend on what the
    // label last showed.
    selectedOption = Carousel().GetCurrentCard();
    const int price = economy.GetGMCoinPrice(selectedOption);
    if (!economy.SpendCoins(price)) {
        const int offered = shared.GetRewardCoinsAmount();
        // The gift must cover the play it was refused for. With a price of 300 and a usual reward
        // of 200 it becomes 600; a usual reward of 300 or more is kept as it is.
        rewardCoinsAmount = offered < price ? 2 * price : offered;
        return ShowNoCoins();
    }
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogResources(EV::ResCurrency::Coin, EV::ResAction::Spend,
                                             fmt::format("GMTrials_Play_{}", Engine::EnumName(selectedOption)), price,
                                             economy.GetLastUnlockedLevel());
    }
    // Reached only once the coins are spent, so a refused play isn't counted.
    economy.AddGMPaidPlay(selectedOption);
    PlaySelected();
}

// Reads the milestone and totals at the moment of the call, so a caller that changes them must log
// afterwards, as OnCollectClaim does.
void MediatorPickGameHome::LogTrials(std::string_view action) const {
    if (!shared.eventAnalytics) return;
    const Economy& economy = *shared.economy;
    shared.eventAnalytics->LogDailyTrials(action, economy.GetCurrentGMMilestone(),
                                          economy.GetTotalGMMilestonesCompletedEver(),
                                          economy.GetTotalGMDailyTrialsStarted());
}

void MediatorPickGameHome::PlaySelected() {
    playing = true;
    LogTrials(fmt::format("Play_FromHome_{}", Engine::EnumName(selectedOption)));
    if (screenGameModesHome) screenGameModesHome->SetActions({});
    Carousel().SetActiveInput(false);
    // The opener is called at once below, while this tab stays up for another 0.4 s. The alive
    // check covers the mediator being destroyed in the meantime.
    Engine::DelayedCall(*this, playEndDelay, [this] {
        if (IsAlive()) DestroyMediator();
    });
    // A static, so it outlasts this mediator; it is set before OnPlay because that call may change
    // the state at once.
    StateMenu::autoOpenCards = true;
    if (OnPlay) OnPlay(selectedOption);
}

void MediatorPickGameHome::ShowNoCoins() {
    UIItemContainer& container = *shared.ui->genericScreenContainerOnTop;
    container.resourcePath = noCoinsScreenPath;
    container.Show({*this, [this] { OnNoCoinsShown(); }}, false);
}

void MediatorPickGameHome::OnNoCoinsShown() {
    if (!IsAlive()) return;
    screenNoCoins = shared.ui->genericScreenContainerOnTop->GetScreen<ScreenNoCoins>();
    if (!screenNoCoins) return;
    // The ring gives way to the no-coins window, and CloseNoCoins shows it again.
    Carousel().Hide();
    ScreenNoCoins& window = *screenNoCoins;
    // Just this button logs NoCoins_Close. After a claim the window closes through CloseNoCoins
    // directly, without that event.
    window.SetActions({*this, [this] { OnNoCoinsClaim(); }}, {*this, [this] {
                                                                  LogTrials("NoCoins_Close");
                                                                  CloseNoCoins();
                                                              }});
    window.SetDetails(rewardCoinsAmount);
    window.ShowButtonBack();
    if (window.coinsDisplayTop) {
        // The balance is set between Hide and Show, so the display enters with the present number
        // on it.
        window.coinsDisplayTop->Hide(true);
        window.coinsDisplayTop->SetValue(shared.economy->GetCoins());
        window.coinsDisplayTop->Show(false);
    }
    LogTrials("NoCoins_Show");
}

void MediatorPickGameHome::OnNoCoinsClaim() {
    if (!screenNoCoins) return;
    // With both actions gone the coins can't be claimed twice, nor the window closed by a tap
    // while the ticket tears.
    screenNoCoins->SetActions({}, {});
    currentAdPlacement = Telvane::AdPlacement::store_shope_RV;
    // With recordInRun false, the skipped ad stays out of a run's list even if gameplay data
    // exists.
    ClaimFreeOffer(shared,
                   {.placement = currentAdPlacement,
                    .source = EV::Source::cards_pickAGame,
                    .trigger = EV::Trigger::directWidget,
                    .action = EV::UserAction::pick_game_play,
                    .recordInRun = false},
                   {*this, [this] {
                        Economy& economy = *shared.economy;
                        if (shared.eventAnalytics) {
                            shared.eventAnalytics->EndRV(currentAdPlacement, EV::OfferNames::coinsForGameModes,
                                                         {.coins = rewardCoinsAmount});
                        }
                        LogTrials("NoCoins_Claim");
                        // The coins are in the economy before any particle flies. The animation
                        // merely shows a balance already reached, so cutting it short costs the
                        // player nothing.
                        economy.AddCoins(rewardCoinsAmount);
                        economy.SaveWon();
                        if (screenNoCoins && screenNoCoins->coinsDisplayTop) {
                            CoinParticles& particles = *shared.ui->coinParticlesBig;
                            particles.source = screenNoCoins->RewardLabel();
                            particles.Redirect(screenNoCoins->coinsDisplayTop->Rect());
                            particles.Show(coinsFlightSeconds);
                            screenNoCoins->coinsDisplayTop->SetValueAnimated(economy.GetCoins(), coinsCountDelay);
                        }
                        if (shared.analyticsFacade) {
                            shared.analyticsFacade->LogResources(EV::ResCurrency::Coin, EV::ResAction::Earn,
                                                                 "GMTrials_NoCoins", rewardCoinsAmount,
                                                                 economy.GetLastUnlockedLevel());
                        }
                        // The 1.666 s wait outlasts the 1.0 s flight, so the coins land before the
                        // window goes.
                        Engine::DelayedCall(*this, noCoinsCloseDelay, [this] { CloseNoCoins(); });
                    }});
}

// Shared by the close button and the end of a claim, so it relies on neither having cleared the
// actions.
void MediatorPickGameHome::CloseNoCoins() {
    if (screenNoCoins) {
        if (screenNoCoins->coinsDisplayTop) screenNoCoins->coinsDisplayTop->Hide(false);
        screenNoCoins->SetActions({}, {});
        screenNoCoins = nullptr;
    }
    UIItemContainer& container = *shared.ui->genericScreenContainerOnTop;
    // A window still on its way in would otherwise call OnNoCoinsShown and hide the ring again.
    container.OnShown = {};
    container.Hide(false);
    Carousel().Show(true);
    // A claim has changed the balance, so whether the price can be paid is worked out again.
    UpdatePrice();
}

void MediatorPickGameHome::OnCollectShown() {
    if (!IsAlive()) return;
    screenDailyTrialsCollect = shared.ui->genericScreenContainerCanvasOnTop->GetScreen<ScreenDailyTrialsCollect>();
    if (!screenDailyTrialsCollect) return;
    const int milestone = shared.economy->GetCurrentGMMilestone();
    // The bar shows the milestone as passed while the economy still holds the old one until the
    // claim. With milestone 0 in hand the panel is given 1, and marker 0 below is where the reward
    // starts from.
    FillPanel(milestone + 1);
    ScreenDailyTrialsCollect& screen = *screenDailyTrialsCollect;
    screen.SetActions({*this, [this] { OnCollectClaim(); }});
    // Without a panel or marker the reward starts from the local origin.
    Vector3 start{0.0f};
    const Engine::Ref<DailyTrialsPanel> panel =
        screenGameModesHome ? screenGameModesHome->dailyTrialsPanel : Engine::Ref<DailyTrialsPanel>{};
    const Engine::Ref<DailyTrialsMilestone> marker = panel ? panel->Milestone(milestone) : nullptr;
    if (marker && marker->milestoneIconContainer) {
        // The marker sits in another container, so its position goes through screen space into
        // this window's own coordinates.
        const Vector2 local = screen.Rect().ScreenToLocal(marker->milestoneIconContainer->ScreenPoint());
        start = {local.x, local.y, 0.0f};
    }
    screen.ShowAnimated(milestone, start);
}

void MediatorPickGameHome::OnCollectClaim() {
    if (!IsAlive() || !screenDailyTrialsCollect) return;
    // Cleared before anything is granted, so a double tap can't complete two milestones.
    screenDailyTrialsCollect->SetActions({});
    Economy& economy = *shared.economy;
    WorldsCollectionManager& worlds = *shared.worldsManager;
    // Completing comes first because the count below is read from the new milestone: going from 0
    // to 1 gives one pack.
    economy.CompleteGMMilestone();
    // One pack for the first milestone, two for the second, three for the third.
    const int packs = economy.GetCurrentGMMilestone();
    for (int pack = 0; pack < packs; ++pack) worlds.AddUnopenedPack(true);
    // Saved after both the milestone and its packs have changed, so the two are stored together.
    economy.SaveWon();
    FillPanel(economy.GetCurrentGMMilestone());
    LogTrials("CollectMilestone");
    Engine::DelayedCall(*this, collectHideDelay, [this] {
        shared.ui->genericScreenContainerCanvasOnTop->Hide(false);
        screenDailyTrialsCollect = nullptr;
    });
    if (const Engine::Ref<ButtonWorldsCollection> button = shared.ui->screenHomeTabs->buttonWorldsCollection)
        button->SetDetails(worlds.GetUnopenedPacksCount(), true);
    if (worlds.GetUnopenedPacksCount() <= 0) return;
    // The ring makes way for the worlds collection, whose exit then closes this whole tab through
    // OnWorldsExit.
    Carousel().Hide();
    // Both statics are set before Create, so they are in place when the collection opens.
    MediatorWorldsCollection::worldsTrigger = EV::Trigger::trialComplete;
    MediatorWorldsCollection::windowSource = "PackOpen";
    MediatorWorldsCollection::Create(shared, {*this, &MediatorPickGameHome::OnWorldsExit}, false);
}

void MediatorPickGameHome::OnWorldsExit(bool worldUnlocked, bool sphereUnlocked) {
    if (!IsAlive()) return;
    // Moved out before closing, so the opener can still be called once the mediator has been
    // destroyed.
    Engine::Action<bool, bool> onExit = std::move(OnExitNeeded);
    // Closing instantly here comes before the animated close in OnDestroyMediator, which then
    // finds the containers already hidden.
    CloseScreens(true);
    DestroyMediator();
    if (onExit) onExit(worldUnlocked, sphereUnlocked);
}

// Must bear being called twice, as a worlds exit does. References are tested, and a container that
// isn't visible isn't hidden again.
void MediatorPickGameHome::CloseScreens(bool instant) {
    UI& ui = *shared.ui;
    if (screenNoCoins) screenNoCoins->SetActions({}, {});
    if (screenGameModesHome) screenGameModesHome->SetActions({});
    for (UIItemContainer* const container :
         {ui.genericScreenContainerOnTop.Get(), ui.genericScreenContainerUnderTabBar.Get(),
          ui.genericScreenContainerCanvasOnTop.Get()}) {
        // Cleared even for a hidden container, so a screen that arrives late can't call back into
        // a closed tab.
        container->OnShown = {};
        if (container->isVisible) container->Hide(instant);
    }
    PickGameCarousel& carousel = Carousel();
    // The carousel outlives this mediator, so it must not keep the price callback.
    carousel.SetActions({}, {});
    carousel.Hide();
}

void MediatorPickGameHome::OnDestroyMediator() {
    // The tab's own screens and ring go first, then the home items that Init hid return.
    CloseScreens(false);
    HideHome(false);
}

}  // namespace Vessa
