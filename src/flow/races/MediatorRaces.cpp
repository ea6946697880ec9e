/*
 * Runs the races board from opening to leaving as a chain of callbacks. Init settles the player's
 * place and asks a container for the board; the shown handler fills it, then checks whether the
 * week has ended and opens the winner window for a podium place. Taps on the board lead to a race,
 * the free tickets window, the name dialog or the exit. The board and the winner window share the
 * ball slots and the follow routine, so ReturnPodiumSpheres has to run before they are filled
 * anew.
 */
#include "flow/races/MediatorRaces.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/home/ScreenNoTickets.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/races/RacesSteps.h"
#include "flow/races/ScreenFinishRacesStarsWinner.h"
#include "flow/races/ScreenStartRacesLeaderboard.h"
#include "flow/settings/MediatorPlayerNameChange.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereViewRingsMaster.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/economy/LeaderboardData.h"
#include "progress/economy/TournamentRules.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/rewards/RewardedAdButton.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;
namespace Rules = TournamentRules;

constexpr float transitionSeconds = 0.5f;
constexpr float displaysDelay = 0.3f;  // s before the top bar counts the podium's pay
constexpr float ticketsCountUpDelay = 1.0f;
constexpr float particlesHoming = 0.5f;

}  // namespace

Engine::Ref<MediatorRaces> MediatorRaces::Create(SharedData& shared, Engine::Action<> onPlay, Engine::Action<> onExit) {
    return Open<MediatorRaces>(shared, std::move(onPlay), std::move(onExit));
}

void MediatorRaces::Init(Engine::Action<> onPlay, Engine::Action<> onExit) {
    OnPlay = std::move(onPlay);
    OnExit = std::move(onExit);
    Economy& economy = *shared.economy;
    // The field has moved on while the player was away, and so has the player.
    const Engine::DateTime now = Engine::Clock::UtcNow();
    const double minutesAway = (now - economy.GetTournamentPositionTime()).TotalMinutes();
    const double minutesLeft = (economy.GetTournamentEndTime() - now).TotalMinutes();
    // This runs before the board is requested, so FillBoard already reads the caught-up place.
    if (Rules::CatchUpApplies(economy.GetTournamentPosition(), minutesAway, minutesLeft)) {
        LeaderboardData::ScramblePlayers();
        economy.SetTournamentPosition(Rules::DrawCatchUp(economy.GetTournamentPosition()));
    }
    ShowIn(*shared.ui->screenStartRacesLeaderboardContainer, boardPath,
           {*this, &MediatorRaces::ScreenStartRacesLeaderboard_OnShown});
}

void MediatorRaces::ShowIn(UIItemContainer& container, std::string_view path, Engine::Action<> onShown) {
    container.resourcePath = path;
    // The callback is set before Show, so it is in place however soon the container reports the
    // screen.
    container.OnShown = std::move(onShown);
    container.Show(false);
}

void MediatorRaces::HideIfShowing(UIItemContainer& container, std::string_view path) {
    // Another owner may have put its own screen in this container since; a different path means it
    // is left alone.
    if (container.resourcePath != path) return;
    // With the callback emptied, a screen that finishes showing late can't call into a mediator
    // that is going away.
    container.OnShown = {};
    container.Hide(false);
}

// Fills the board first and settles the week afterwards, so the board is already up when the
// winner window is requested. Without the screen component nothing further happens, the week's
// settlement included.
void MediatorRaces::ScreenStartRacesLeaderboard_OnShown() {
    UI& ui = *shared.ui;
    screenStartRacesLeaderboard = ui.screenStartRacesLeaderboardContainer->GetScreen<ScreenStartRacesLeaderboard>();
    if (!screenStartRacesLeaderboard) {
        Engine::Log::Error("MediatorRaces: the races board has no ScreenStartRacesLeaderboard");
        return;
    }
    ScreenStartRacesLeaderboard& board = *screenStartRacesLeaderboard;
    board.coinParticlesSmall = ui.coinParticlesSmall;
    board.starParticlesSmall = ui.starParticlesSmall;
    board.Show(false);
    FillBoard();

    Economy& economy = *shared.economy;
    const Engine::DateTime now = Engine::Clock::UtcNow();
    const double hoursAway = (now - economy.GetTournamentPositionTime()).TotalHours();
    RetiredAnalytics::LogRacesInteraction(RetiredAnalytics::RacesInteraction::OpenWindow,
                                          economy.GetLastUnlockedLevel());
    RetiredAnalytics::LogRacesPodiumInactivityHours(static_cast<int>(hoursAway));
    // The board keeps what it shows; the drop shows the next time it is filled.
    if (Rules::InactivityApplies(economy.GetTournamentPosition(), hoursAway)) {
        economy.SetTournamentPosition(
            Rules::DrawInactivityDrop(economy.GetTournamentPosition(), static_cast<int>(hoursAway)));
    }

    // A week that ends at this very tick is still running; its end has to lie in the past to be
    // settled.
    if (economy.GetTournamentEndTime().ticks >= now.ticks) return;
    RetiredAnalytics::LogRacesPodiumFinished(economy.GetTournamentPosition());
    // The place is read again here, after any inactivity drop, so a long absence can cost the
    // player the podium.
    if (economy.GetTournamentPosition() <= Rules::podiumPlaces) {
        ShowIn(*ui.screenFinishRacesStarsWinnerContainer, winnerPath,
               {*this, &MediatorRaces::ScreenFinishRacesStarsWinner_OnShown});
        return;
    }
    SetUpNewTournament();
    board.SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(), economy.GetTournamentPosition(),
                                economy.GetTournamentEndTime());
}

// Expects screenStartRacesLeaderboard to be set, which both callers check. On a second run the
// earlier ball and routine have already been given up through ReturnPodiumSpheres.
void MediatorRaces::FillBoard() {
    ScreenStartRacesLeaderboard& board = *screenStartRacesLeaderboard;
    Economy& economy = *shared.economy;
    board.SetActions({*this, &MediatorRaces::StartRaces_OnRace}, {*this, &MediatorRaces::StartRaces_OnBack},
                     {*this, &MediatorRaces::StartRaces_OnChangePlayerName});
    board.SetDetails(shared.opponentsNames, shared.opponentsSpheres);
    board.SetTickets(true, economy.GetTickets(), EconomySettings::GetMaxTickets(), Rules::racePrice);
    board.SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(), economy.GetTournamentPosition(),
                                economy.GetTournamentEndTime());
    EnableBallCamera();
    // The ball that the winner of this week holds: one ring more than the player has.
    rewardSphereController = PlaceRingsMaster(board.rewardSphere, podiumBallScale, rewardSphereView);
    // The order matches the controllers in FollowSpots: reward ball first, podium ball second. The
    // board has one ball, so the second spot stays empty and is skipped.
    spots = {Spot{board.rewardSphere, podiumBallScale}, Spot{}};
    following = Engine::StartRoutine(*this, FollowSpots());
}

// Runs until following is stopped. The wait stands at the top of the loop, so a frame without a
// camera also yields instead of spinning.
Engine::Routine MediatorRaces::FollowSpots() {
    while (true) {
        co_await Engine::NextFrame();
        const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
        if (!camera) continue;
        const std::array controllers{rewardSphereController, podiumSphereController};
        for (std::size_t i = 0; i < spots.size(); ++i) {
            if (!controllers[i] || !spots[i].rect) continue;
            controllers[i]->SetDetails(camera, {spots[i].rect->ScreenPoint(), 0.0f}, spots[i].scale, ballDistance);
        }
    }
}

// Takes a ball view from the sphere manager and sets it up at the spot's screen position. The
// caller's view keeps hold of it until ReturnPodiumSpheres, while the returned controller lets
// FollowSpots move the ball. A null result means there is no ball to move, and the follow loop
// passes over it.
Engine::Ref<VisualSphereUIController> MediatorRaces::PlaceRingsMaster(Engine::Ref<Engine::RectTransform> spot,
                                                                      float scale,
                                                                      Engine::Ref<VisualSphereView>& view) {
    const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
    if (!spot || !camera || !shared.sphereManager) return nullptr;
    // A view still held in this slot goes back first, since the next line overwrites the reference
    // to it.
    if (view) shared.sphereManager->ReleaseSphereView(std::exchange(view, nullptr));
    view = shared.sphereManager->GetSphereView(VessaSphereModels::RingsMaster);
    if (!view) return nullptr;
    if (auto* ringsMaster = dynamic_cast<VisualSphereViewRingsMaster*>(view.Get()))
        ringsMaster->SetRingsCount(shared.economy->GetRingsMasterRings() + 1);
    view->SetActive(true);
    view->SetFXActive(true);
    return SphereManager::PrepareForUI(*view, {spot->ScreenPoint(), 0.0f}, camera, scale, ballDistance);
}

void MediatorRaces::EnableBallCamera() {
    if (shared.gameplay && shared.gameplay->GetFinalCamera()) ballCamera = CameraUse(shared.gameplay->GetFinalCamera());
}

bool MediatorRaces::BoardVisible() const {
    return screenStartRacesLeaderboard && screenStartRacesLeaderboard->isVisible;
}

void MediatorRaces::SetUpNewTournament() {
    RacesSteps::StartNewTournament(*shared.economy);
}

void MediatorRaces::ScreenFinishRacesStarsWinner_OnShown() {
    UI& ui = *shared.ui;
    screenFinishRacesStarsWinner = ui.screenFinishRacesStarsWinnerContainer->GetScreen<ScreenFinishRacesStarsWinner>();
    if (!screenFinishRacesStarsWinner) return;
    ScreenFinishRacesStarsWinner& screen = *screenFinishRacesStarsWinner;
    const Rules::PodiumReward reward =
        RacesSteps::ShowPodium(shared, screen, {*this, &MediatorRaces::ScreenFinishRacesStarsWinner_OnContinue});
    // The board's ball uses the same reward slot, so it goes back before the window places its
    // own. This also releases the camera, which is why EnableBallCamera comes after.
    ReturnPodiumSpheres();
    EnableBallCamera();
    // Without a ring in the reward the controller stays null from the return above, and
    // FollowSpots skips the first spot although its rectangle is set.
    if (reward.ring)
        rewardSphereController = PlaceRingsMaster(screen.rewardSphereCollect, winnerBallScale, rewardSphereView);
    podiumSphereController = PlaceRingsMaster(screen.rewardSphere, winnerBallScale, podiumSphereView);
    spots = {Spot{screen.rewardSphereCollect, winnerBallScale}, Spot{screen.rewardSphere, winnerBallScale}};
    following = Engine::StartRoutine(*this, FollowSpots());
}

// Closes the ended week: pays the podium, starts the next tournament, saves, and then refreshes
// the screens from the new state. The reward is kept in a local because the analytics call at the
// end needs it after the economy has moved on.
void MediatorRaces::ScreenFinishRacesStarsWinner_OnContinue() {
    UI& ui = *shared.ui;
    Economy& economy = *shared.economy;
    LeaderboardData::ResetLeaderboardPlayers();
    ReturnPodiumSpheres();
    const Rules::PodiumReward reward = RacesSteps::PayPodium(shared);
    // The rewards and the week that replaces the one they end reach the disk together, so neither is paid twice.
    SetUpNewTournament();
    economy.SaveWon();
    ui.screenFinishRacesStarsWinnerContainer->Hide(false);
    ui.displayCoins->SetValueAnimated(economy.GetCoins(), displaysDelay);
    ui.displayRVTickets->SetValueAnimated(economy.GetRVTickets(), displaysDelay);
    // A Rings Master ball in use wears its new ring.
    if (shared.currentSphereView) shared.SetCurrentSphereView(shared.currentSphereView);

    if (screenStartRacesLeaderboard) {
        screenStartRacesLeaderboard->Hide(true);
        screenStartRacesLeaderboard->Show(false);
        // This puts a ball back on the podium, in place of the one returned above, and shows the
        // new week's place.
        FillBoard();
    }
    RacesSteps::LogPodiumResources(shared, reward);
}

// The tap ends in one of three ways: the ticket window when the fee can't be met, no race when
// there is nothing to start or the tickets aren't taken, or a paid race behind the transition.
void MediatorRaces::StartRaces_OnRace() {
    UI& ui = *shared.ui;
    Economy& economy = *shared.economy;
    if (economy.GetTickets() < Rules::racePrice) {
        ShowIn(*ui.screenNoTicketsContainer, noTicketsPath, {*this, &MediatorRaces::ScreenNoTickets_OnShown});
        // The podium's ball would stand over the dialog.
        if (BoardVisible()) DisableBallCamera();
        return;
    }
    // Without a race to enter, the fee is not taken.
    if (!OnPlay || !economy.ConsumeTickets(Rules::racePrice)) return;
    RacesSteps::LogRacePurchase(shared);
    // Empty actions keep a second tap on the board during the transition from taking another fee.
    if (screenStartRacesLeaderboard) screenStartRacesLeaderboard->SetActions({}, {}, {});
    ui.ShowTransitionScreen(transitionSeconds,
                            {*this,
                             [this] {
                                 // OnPlay is copied while the mediator still holds it, so the call
                                 // after DestroyMediator doesn't depend on the member. The
                                 // mediator may have gone during the transition, hence the IsAlive
                                 // check.
                                 Engine::Action<> onPlay = OnPlay;
                                 if (IsAlive()) DestroyMediator();
                                 if (onPlay) onPlay();
                             }},
                            false);
}

void MediatorRaces::ScreenNoTickets_OnShown() {
    screenNoTickets = shared.ui->screenNoTicketsContainer->GetScreen<ScreenNoTickets>();
    if (!screenNoTickets) return;
    RacesSteps::ShowNoTickets(shared, *screenNoTickets, {*this, &MediatorRaces::NoTickets_OnClaim},
                              {*this, &MediatorRaces::NoTickets_OnBack});
}

// Undoes what StartRaces_OnRace did for the dialog: the window goes, and the ball camera comes
// back if the board is still up.
void MediatorRaces::NoTickets_OnBack() {
    if (screenNoTickets) screenNoTickets->SetActions({}, {});
    shared.ui->screenNoTicketsContainer->Hide(false);
    if (BoardVisible()) EnableBallCamera();
}

void MediatorRaces::NoTickets_OnClaim() {
    // Cleared before the request, so a second tap on the window can't claim twice.
    if (screenNoTickets) screenNoTickets->SetActions({}, {});
    currentAdPlacement = Telvane::AdPlacement::RacesNoTickets;
    RacesSteps::ClaimNoTickets(shared, {*this, &MediatorRaces::OnRewardedSuccess_NoTicketsClaim});
}

void MediatorRaces::OnRewardedSuccess_NoTicketsClaim() {
    UI& ui = *shared.ui;
    Economy& economy = *shared.economy;
    RacesSteps::GrantNoTickets(shared);
    CoinParticles* particles = ui.ticketParticlesBig.Get();
    if (BoardVisible() && screenStartRacesLeaderboard->ticketsDisplayTitle) {
        TicketsDisplay& title = *screenStartRacesLeaderboard->ticketsDisplayTitle;
        title.SetValueAnimated(economy.GetTickets(), 0, ticketsCountUpDelay);
        if (particles) particles->target = title.icon;
        EnableBallCamera();
    }
    // The particles start from the claim button, so this is done before its window is hidden.
    // Their target is the board's ticket icon when that is up, and otherwise whatever was set
    // before.
    if (particles && screenNoTickets && screenNoTickets->buttonClaimTickets) {
        particles->source = &Engine::RectTransform::Of(screenNoTickets->buttonClaimTickets->Object());
        particles->Show(Rules::freeTickets, particlesHoming);
    }
    ui.screenNoTicketsContainer->Hide(false);
    currentAdPlacement = Telvane::AdPlacement::None;
    RacesSteps::LogNoTicketsResources(shared);
}

void MediatorRaces::StartRaces_OnChangePlayerName(Engine::Ref<Engine::Text> label) {
    // The ball camera draws over the screens, so it is off while the name dialog is open and
    // returns in StartRaces_OnChangePlayerNameContinue.
    if (BoardVisible()) DisableBallCamera();
    previousPlayerName = shared.economy->GetPlayerName();
    currentAdPlacement = Telvane::AdPlacement::None;
    MediatorPlayerNameChange::Create(shared, label, {*this, &MediatorRaces::StartRaces_OnChangePlayerNameContinue});
}

void MediatorRaces::StartRaces_OnChangePlayerNameContinue() {
    if (!BoardVisible()) return;
    EnableBallCamera();
    screenStartRacesLeaderboard->UpdatePlayerName(shared.economy->GetPlayerName());
}

void MediatorRaces::StartRaces_OnBack() {
    if (screenStartRacesLeaderboard) screenStartRacesLeaderboard->SetActions({}, {}, {});
    // Copied before DestroyMediator, so the exit call doesn't read a member of a mediator that is
    // gone.
    Engine::Action<> onExit = OnExit;
    DestroyMediator();
    if (onExit) onExit();
}

void MediatorRaces::ReturnPodiumSpheres() {
    // The routine stops before the controllers and views go, so no later frame moves a ball that
    // has been given back. The exchange below leaves null behind, so a repeated call doesn't
    // release the same view twice.
    following.Stop();
    rewardSphereController = nullptr;
    podiumSphereController = nullptr;
    if (shared.sphereManager) {
        if (rewardSphereView) shared.sphereManager->ReleaseSphereView(std::exchange(rewardSphereView, nullptr));
        if (podiumSphereView) shared.sphereManager->ReleaseSphereView(std::exchange(podiumSphereView, nullptr));
    }
    DisableBallCamera();
}

// The new place is stored before the animation. The board is first laid out at shownStart, where
// the climb appears to begin, and AdvancePlayer then moves the player to newPosition.
void MediatorRaces::RaceWin() {
    if (!screenStartRacesLeaderboard) return;
    Economy& economy = *shared.economy;
    const Rules::Climb climb = Rules::DrawRaceClimb(economy.GetTournamentPosition());
    economy.SetTournamentPosition(climb.newPosition);
    screenStartRacesLeaderboard->SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(),
                                                       climb.shownStart, economy.GetTournamentEndTime());
    screenStartRacesLeaderboard->AdvancePlayer(climb.newPosition, climb.shownStart, {});
}

void MediatorRaces::NewTournament() {
    SetUpNewTournament();
    if (!screenStartRacesLeaderboard) return;
    Economy& economy = *shared.economy;
    screenStartRacesLeaderboard->SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(),
                                                       economy.GetTournamentPosition(), economy.GetTournamentEndTime());
}

void MediatorRaces::OnDestroyMediator() {
    // The balls go back before the screens they follow are hidden. The ticket and winner windows
    // are tried as well, since the mediator can end while either is up.
    ReturnPodiumSpheres();
    UI& ui = *shared.ui;
    HideIfShowing(*ui.screenStartRacesLeaderboardContainer, boardPath);
    HideIfShowing(*ui.screenNoTicketsContainer, noTicketsPath);
    HideIfShowing(*ui.screenFinishRacesStarsWinnerContainer, winnerPath);
}

}  // namespace Vessa
