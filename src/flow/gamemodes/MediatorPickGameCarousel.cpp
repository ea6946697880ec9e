/*
 * Opens the carousel over a level and carries one choice through to play or exit. Init shows the
 * panel, and OnPanelShown then places the carousel and gives it input. OnClaim fixes the choice
 * and waits for the free offer, after which OnClaimGranted reports it, closes and calls the
 * opener; OnExit closes and calls the other callback. The `claiming` flag separates the two paths,
 * so a claim under way can't also end as an exit.
 */
#include "flow/gamemodes/MediatorPickGameCarousel.h"

#include "engine/core/Enum.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/gamemodes/FreeOffer.h"
#include "flow/gamemodes/PickGameCarousel.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/ScreenGameModesInGame.h"
#include "foundation/util/Utils.h"
#include "progress/economy/Economy.h"
#include "services/publisher/HalcynController.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {

namespace {

using EV = EventVocabulary;

constexpr const char* panelPath = "Prefabs/_UI/GameModes/ScreenGameModesInGame";
// In front of the carousel's camera: the names over the cards, and the ring a little further and higher.
constexpr Vector3 canvasPlace{0.0f, 0.0f, 11.0f};
constexpr Vector3 cardsPlace{0.0f, 1.0f, 13.0f};
/// The daily trials count plays above this value of their retest.
constexpr int lastRetestWithoutTrials = 3;

// Gives the analytics item for a played mode; none, or a value without a case, becomes
// EV::OfferItems::none.
EV::OfferItems PlayedItem(GameMode mode) {
    switch (mode) {
        case GameMode::SuperBonus: return EV::OfferItems::pickGamePlaySbl;
        case GameMode::Challenge: return EV::OfferItems::pickGamePlayChallenge;
        case GameMode::Race: return EV::OfferItems::pickGamePlayRace;
        case GameMode::BananaFrenzy: return EV::OfferItems::pickGamePlayBanana;
        case GameMode::PortalRun: return EV::OfferItems::pickGamePlayPortalRun;
        case GameMode::Football: return EV::OfferItems::pickGamePlayGoalBall;
        case GameMode::none: break;
    }
    return EV::OfferItems::none;
}

}  // namespace

Engine::Ref<MediatorPickGameCarousel> MediatorPickGameCarousel::Create(SharedData& shared,
                                                                       Engine::Action<GameMode> onPlay,
                                                                       Engine::Action<> onContinue, bool coreGame) {
    return Open<MediatorPickGameCarousel>(shared, std::move(onPlay), std::move(onContinue), coreGame);
}

void MediatorPickGameCarousel::Init(Engine::Action<GameMode> onPlay, Engine::Action<> onContinue, bool coreGame) {
    OnPlay = std::move(onPlay);
    OnContinue = std::move(onContinue);
    openInCoreGame = coreGame;
    UIItemContainer& container = *shared.ui->genericScreenContainerOnTop;
    // The home tab shows its no-coins window in this same container, so the path is set on each
    // opening, before Show.
    container.resourcePath = panelPath;
    container.Show({*this, [this] { OnPanelShown(); }}, false);
}

GameMode MediatorPickGameCarousel::RandomGameMode(bool includeSuperBonus) {
    std::vector<GameMode> modes;
    // The list is built from the enum itself, so a mode added there joins the draw without a
    // change here.
    for (const GameMode mode : Engine::EnumValues<GameMode>()) {
        if (mode != GameMode::none && (mode != GameMode::SuperBonus || includeSuperBonus)) modes.push_back(mode);
    }
    return TelvaneX::Utils::RandomFromArray(modes);
}

PickGameCarousel& MediatorPickGameCarousel::Carousel() const {
    // The home tab's mediator uses this same carousel, so each sets its place and input again on
    // opening.
    return *shared.ui->pickGameCarousel;
}

void MediatorPickGameCarousel::OnPanelShown() {
    // The panel may arrive after the mediator has been destroyed, and must not bring the carousel
    // up then.
    if (!IsAlive()) return;
    screenGameModesInGame = shared.ui->genericScreenContainerOnTop->GetScreen<ScreenGameModesInGame>();
    if (screenGameModesInGame) {
        screenGameModesInGame->SetActions({*this, [this] { OnClaim(); }}, {*this, [this] { OnExit(); }});
    }
    PickGameCarousel& carousel = Carousel();
    // It opens on the card it last stopped on, unless that was none or the super bonus.
    const GameMode current = carousel.GetCurrentCard();
    if (current == GameMode::none || current == GameMode::SuperBonus)
        carousel.SetCurrentCard(RandomGameMode(false), false);
    carousel.SetCanvasLocation(canvasPlace, Math::identity);
    carousel.SetCardsContainerLocation(cardsPlace, Math::identity);
    carousel.Show(false);
    carousel.ShowBackground(false);
    carousel.SetActiveInput(true);
}

void MediatorPickGameCarousel::OnClaim() {
    // The exchange sets the flag and returns its old value in one step: the first tap gets false
    // and goes on, the second gets true and stops.
    if (!IsAlive() || std::exchange(claiming, true)) return;
    // The mode is copied now, and the grant, the log and the play all use this copy, whatever the
    // carousel does later.
    selectedOption = Carousel().GetCurrentCard();
    Carousel().SetActiveInput(false);
    currentAdPlacement = Telvane::AdPlacement::PickACard;
    ClaimFreeOffer(shared,
                   {.placement = currentAdPlacement,
                    .source = EV::Source::level_normal,
                    .trigger = openInCoreGame ? EV::Trigger::coreGame : EV::Trigger::directWidget,
                    .action = EV::UserAction::pick_game_play},
                   {*this, [this] { OnClaimGranted(); }});
}

void MediatorPickGameCarousel::OnClaimGranted() {
    // The grant comes after the ticket's animation, so the mediator may be gone by then; nothing
    // is reported or played in that case.
    if (ReportIfDead("OnClaimGranted")) return;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->EndRV(currentAdPlacement, EV::OfferNames::cardsCorePlay,
                                     {.items = {{PlayedItem(selectedOption), 1}}});
    }
    if (HalcynController::GetDailyTrialsRetest() > lastRetestWithoutTrials) {
        Economy& economy = *shared.economy;
        economy.TryResetGMTokens();
        if (shared.eventAnalytics) {
            shared.eventAnalytics->LogDailyTrials(
                fmt::format("Play_FromLevel_{}", Engine::EnumName(selectedOption)), economy.GetCurrentGMMilestone(),
                economy.GetTotalGMMilestonesCompletedEver(), economy.GetTotalGMDailyTrialsStarted());
        }
    }
    // The opener's callback outlives this mediator, which is gone by the end of the frame.
    const Engine::Action<GameMode> play = OnPlay;
    const GameMode mode = selectedOption;
    // One callback per opening: the way back to the level is dropped before the mode starts.
    OnContinue = {};
    DestroyMediator();
    play(mode);
}

void MediatorPickGameCarousel::OnExit() {
    // After a claim has begun its ticket is spent and a play will follow, so leaving is refused.
    if (!IsAlive() || claiming) return;
    // Taking the callback out first lets it run after the mediator has closed.
    const Engine::Action<> onContinue = std::exchange(OnContinue, {});
    DestroyMediator();
    onContinue();
}

void MediatorPickGameCarousel::OnDestroyMediator() {
    // The mediator can close before its panel has arrived, hence the test.
    if (screenGameModesInGame) screenGameModesInGame->SetActions({}, {});
    shared.ui->genericScreenContainerOnTop->Hide(false);
    PickGameCarousel& carousel = Carousel();
    // OnExit leaves the input on, so it is switched off here for both ways out.
    carousel.SetActiveInput(false);
    carousel.Hide();
}

}  // namespace Vessa
