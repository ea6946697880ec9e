/*
 * Runs the board that ranks the player by tournament stars, and animates the move from what was
 * last shown to what the economy holds now. Previous keeps the last shown stars and place outside
 * the mediator object, so a board opened later can start from them. Init seeds that record; the
 * shown handler calls UpdateLeaderboard to work out, store and animate the new place, and then
 * checks whether the week has ended. The board and the winner window share the ball slots, so
 * ReturnPodiumSpheres must come before another PlaceBalls.
 */
#include "flow/races/MediatorRacesLeaderboard.h"

#include <cmath>

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/PerRun.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/home/ScreenNoTickets.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/races/MediatorRaces.h"
#include "flow/races/RacesSteps.h"
#include "flow/races/ScreenFinishRacesStarsWinner.h"
#include "flow/races/ScreenRacesLeaderboard.h"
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
#include "ui/displays/StarsDisplay.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {
namespace {

using EV = EventVocabulary;
namespace Rules = TournamentRules;

constexpr float boardDelay = 0.1f;
constexpr float displaysDelay = 0.3f;
constexpr float ticketsCountUpDelay = 1.0f;
constexpr float particlesHoming = 0.5f;

}  // namespace

MediatorRacesLeaderboard::Shown& MediatorRacesLeaderboard::Previous() {
    return Engine::PerRun<Shown>();
}

Engine::Ref<MediatorRacesLeaderboard> MediatorRacesLeaderboard::Create(SharedData& shared, Engine::Action<> onPlay,
                                                                       Engine::Action<> onExit) {
    return Open<MediatorRacesLeaderboard>(shared, std::move(onPlay), std::move(onExit));
}

void MediatorRacesLeaderboard::Init(Engine::Action<> onPlay, Engine::Action<> onExit) {
    OnPlay = std::move(onPlay);
    OnExit = std::move(onExit);
    Economy& economy = *shared.economy;
    Shown& previous = Previous();
    // A negative value marks a record not filled yet. Seeding it from the economy gives the first
    // board equal old and new stars, so no gain is shown for them.
    if (previous.stars < 0) previous.stars = economy.GetTournamentStars();
    if (previous.place < 0) previous.place = economy.GetTournamentPosition();
    UI& ui = *shared.ui;
    // The top bar trades keys for tickets while this board is open; OnDestroyMediator trades them
    // back.
    ui.displayKeys->Hide(false);
    ui.displayTicketsTopLeft->Show(false);
    ui.displayTicketsTopLeft->SetValue(economy.GetTickets());
    MediatorRaces::ShowIn(*ui.screenRacesLeaderboardContainer, boardPath,
                          {*this, &MediatorRacesLeaderboard::ScreenRacesLeaderboard_OnShown});
}

void MediatorRacesLeaderboard::ScreenRacesLeaderboard_OnShown() {
    UI& ui = *shared.ui;
    screenRacesLeaderboard = ui.screenRacesLeaderboardContainer->GetScreen<ScreenRacesLeaderboard>();
    if (!screenRacesLeaderboard) {
        Engine::Log::Error("MediatorRacesLeaderboard: the star board has no ScreenRacesLeaderboard");
        return;
    }
    ScreenRacesLeaderboard& board = *screenRacesLeaderboard;
    Economy& economy = *shared.economy;
    board.coinParticlesSmall = ui.coinParticlesSmall;
    board.starParticlesSmall = ui.starParticlesSmall;
    board.Show(false);
    board.SetActions({*this, &MediatorRacesLeaderboard::StartRaces_OnRace},
                     {*this, &MediatorRacesLeaderboard::StartRaces_OnBack},
                     {*this, &MediatorRacesLeaderboard::StartRaces_OnChangePlayerName});
    board.SetTickets(true, economy.GetTickets(), EconomySettings::GetMaxTickets(), Rules::racePrice);
    // This stores the new place in the economy, so it has to precede the week-end check below,
    // which reads that place to decide on the podium.
    UpdateLeaderboard();
    EnableBallCamera();
    PlaceBalls({board.rewardSphere, nullptr}, MediatorRaces::podiumBallScale);
    const Engine::DateTime now = Engine::Clock::UtcNow();
    RetiredAnalytics::LogRacesInteraction(RetiredAnalytics::RacesInteraction::OpenWindow,
                                          economy.GetLastUnlockedLevel());
    RetiredAnalytics::LogRacesPodiumInactivityHours(
        static_cast<int>((now - economy.GetTournamentPositionTime()).TotalHours()));

    // Equality counts as still running, so a week is settled only once its end has passed.
    if (economy.GetTournamentEndTime().ticks >= now.ticks) return;
    RetiredAnalytics::LogRacesPodiumFinished(economy.GetTournamentPosition());
    if (economy.GetTournamentPosition() <= Rules::podiumPlaces) {
        MediatorRaces::ShowIn(*ui.screenFinishRacesStarsWinnerContainer, MediatorRaces::winnerPath,
                              {*this, &MediatorRacesLeaderboard::ScreenFinishRacesStarsWinner_OnShown});
        return;
    }
    NewTournament();
}

// Works out the player's place from the stars gained since the last showing. Inside the simulated
// top, LeaderboardData derives it from the stars. Outside, a gain in stars leads to a drawn climb,
// and no gain leaves the place as it was. The result is stored, animated and then recorded as
// shown.
void MediatorRacesLeaderboard::UpdateLeaderboard() {
    if (!screenRacesLeaderboard) return;
    Economy& economy = *shared.economy;
    Shown& previous = Previous();
    // Copied out now, because previous refers to the shared record, which is overwritten at the
    // end.
    const int s0 = previous.stars;
    const int s = economy.GetTournamentStars();
    const int p0 = previous.place;
    const int top = LeaderboardData::SimulateTopCount();
    int place = p0;
    if (top < p0) {
        if (s0 < s) {
            // Outside the simulated top a race always climbs some way.
            const int k = Engine::Random::Range(0, 3);
            const float v = Engine::Random::Range(0.08f, 0.12f);
            // From place 205 with k = 1 and v = 0.1, the share of 20.5 rounds up to 21 and the
            // draw is 205 - 1 - 21 = 183. From place 2 with k = 2 it would be -1 and is raised to
            // 1. The inner max keeps the upper bound from falling below 1, as std::clamp needs
            // ordered bounds.
            int forced =
                std::clamp(p0 - k - static_cast<int>(std::ceil(v * static_cast<float>(p0))), 1, std::max(1, p0 - 1));
            // A draw equal to the simulated count is pushed at least one place further back, out
            // of that top group.
            if (forced == top) forced += Engine::Random::Range(1, 4);
            place = LeaderboardData::GetUserPosition(s, forced);
        }
    } else {
        // The player is already within the simulated top here, so -1 is passed instead of a forced
        // place.
        place = LeaderboardData::GetUserPosition(s, -1);
    }
    // The board is laid out with the old place and stars first, so that AdvancePlayer has a start
    // to move from. The economy gets the new place before the movement begins, so storing it
    // doesn't wait for the finish callback, which just logs.
    screenRacesLeaderboard->SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(), p0, s0,
                                                  economy.GetTournamentEndTime());
    economy.SetTournamentPosition(place);
    Engine::Log::Info("AdvancePlayer from {} to {} was {}", p0, place, p0);
    screenRacesLeaderboard->AdvancePlayer(place, p0, s, s0,
                                          {*this,
                                           [] {
                                               Engine::Log::Info("AdvancePlayer Finished!");
                                               Engine::Log::Info("leaderboard count: {}",
                                                                 LeaderboardData::GetPlayersCount());
                                           }},
                                          boardDelay);
    // Recorded last, so the next update starts from the place and stars that this one ended on.
    previous = {.stars = s, .place = place};
}

void MediatorRacesLeaderboard::NewTournament() {
    Engine::Log::Info("New Tournament");
    Economy& economy = *shared.economy;
    // The economy moves to the new week first, as the lines below read the starting place from it.
    RacesSteps::StartNewTournament(economy);
    LeaderboardData::ResetLeaderboardPlayers();
    LeaderboardData::GetUserPosition(Rules::newTournamentStars, economy.GetTournamentPosition());
    // Without this the next update would compare against last week's stars and animate from last
    // week's place.
    Previous() = {.stars = Rules::newTournamentStars, .place = economy.GetTournamentPosition()};
    if (screenRacesLeaderboard) {
        screenRacesLeaderboard->SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(),
                                                      economy.GetTournamentPosition(), economy.GetTournamentStars(),
                                                      economy.GetTournamentEndTime());
    }
}

// A positive reward lifts the total above the recorded stars, and outside the simulated top
// UpdateLeaderboard takes that as the reason to climb.
void MediatorRacesLeaderboard::RaceWinAt(int place) {
    shared.economy->AddTournamentStars(EconomySettings::GetRacesRewardStars(place));
    UpdateLeaderboard();
}

void MediatorRacesLeaderboard::RaceWin49() {
    RaceWinAt(Engine::Random::Range(4, 9));
}

void MediatorRacesLeaderboard::EnableBallCamera() {
    if (shared.gameplay && shared.gameplay->GetFinalCamera()) ballCamera = CameraUse(shared.gameplay->GetFinalCamera());
}

bool MediatorRacesLeaderboard::BoardVisible() const {
    return screenRacesLeaderboard && screenRacesLeaderboard->isVisible;
}

// Slot i ties together a spot, a view and a controller. A null place leaves its slot without a new
// ball. Without a camera or sphere manager nothing changes, and the follow routine isn't started.
void MediatorRacesLeaderboard::PlaceBalls(std::array<Engine::Ref<Engine::RectTransform>, 2> places, float scale) {
    const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
    if (!camera || !shared.sphereManager) return;
    spots = places;
    ballScale = scale;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        if (!spots[i]) continue;
        // The slot is overwritten here without a release, so an earlier view must already have
        // gone back through ReturnPodiumSpheres.
        views[i] = shared.sphereManager->GetSphereView(VessaSphereModels::RingsMaster);
        if (!views[i]) continue;
        if (auto* ringsMaster = dynamic_cast<VisualSphereViewRingsMaster*>(views[i].Get()))
            ringsMaster->SetRingsCount(shared.economy->GetRingsMasterRings() + 1);
        views[i]->SetActive(true);
        views[i]->SetFXActive(true);
        controllers[i] = SphereManager::PrepareForUI(*views[i], {spots[i]->ScreenPoint(), 0.0f}, camera, scale,
                                                     MediatorRaces::ballDistance);
    }
    following = Engine::StartRoutine(*this, FollowSpots());
}

// Moves the balls with their spots frame by frame until following is stopped. The camera is
// fetched again after each wait, so a frame without one is passed over and the loop goes on.
Engine::Routine MediatorRacesLeaderboard::FollowSpots() {
    while (true) {
        co_await Engine::NextFrame();
        const Engine::Ref<Engine::Camera> camera = shared.gameplay ? shared.gameplay->GetFinalCamera() : nullptr;
        for (std::size_t i = 0; camera && i < spots.size(); ++i) {
            if (controllers[i] && spots[i])
                controllers[i]->SetDetails(camera, {spots[i]->ScreenPoint(), 0.0f}, ballScale,
                                           MediatorRaces::ballDistance);
        }
    }
}

void MediatorRacesLeaderboard::ReturnPodiumSpheres() {
    // Stopped first, so no later frame drives controllers whose views have been given back.
    following.Stop();
    controllers = {};
    for (auto& view : views)
        if (view && shared.sphereManager) shared.sphereManager->ReleaseSphereView(std::exchange(view, nullptr));
    ballCamera.Release();
}

void MediatorRacesLeaderboard::ScreenFinishRacesStarsWinner_OnShown() {
    UI& ui = *shared.ui;
    screenFinishRacesStarsWinner = ui.screenFinishRacesStarsWinnerContainer->GetScreen<ScreenFinishRacesStarsWinner>();
    if (!screenFinishRacesStarsWinner) return;
    ScreenFinishRacesStarsWinner& screen = *screenFinishRacesStarsWinner;
    const Rules::PodiumReward reward = RacesSteps::ShowPodium(
        shared, screen, {*this, &MediatorRacesLeaderboard::ScreenFinishRacesStarsWinner_OnContinue});
    // Gives back the board's ball before the window takes over the same slots. EnableBallCamera
    // has to follow, as this call releases the camera too.
    ReturnPodiumSpheres();
    EnableBallCamera();
    // The first ball appears when the reward holds a ring; the second is asked for either way.
    PlaceBalls({reward.ring ? screen.rewardSphereCollect : nullptr, screen.rewardSphere},
               MediatorRaces::winnerBallScale);
}

// Pay, new week and save run in that order, so one save covers both the reward and the week that
// follows. The displays then count up to the new balances.
void MediatorRacesLeaderboard::ScreenFinishRacesStarsWinner_OnContinue() {
    UI& ui = *shared.ui;
    Economy& economy = *shared.economy;
    ReturnPodiumSpheres();
    const Rules::PodiumReward reward = RacesSteps::PayPodium(shared);
    NewTournament();
    economy.SaveWon();
    ui.screenFinishRacesStarsWinnerContainer->Hide(false);
    ui.displayCoins->SetValueAnimated(economy.GetCoins(), displaysDelay);
    ui.displayRVTickets->SetValueAnimated(economy.GetRVTickets(), displaysDelay);
    if (shared.currentSphereView) shared.SetCurrentSphereView(shared.currentSphereView);
    if (screenRacesLeaderboard) {
        screenRacesLeaderboard->Hide(true);
        screenRacesLeaderboard->Show(false);
        // The plain refill serves here instead of UpdateLeaderboard, because NewTournament has
        // already recorded the new place and there is no climb to show.
        FillBoardDetails();
    }
    RacesSteps::LogPodiumResources(shared, reward);
}

// Requires the board to be set, as its caller checks, and the ball slots to have been emptied.
void MediatorRacesLeaderboard::FillBoardDetails() {
    ScreenRacesLeaderboard& board = *screenRacesLeaderboard;
    Economy& economy = *shared.economy;
    board.SetActions({*this, &MediatorRacesLeaderboard::StartRaces_OnRace},
                     {*this, &MediatorRacesLeaderboard::StartRaces_OnBack},
                     {*this, &MediatorRacesLeaderboard::StartRaces_OnChangePlayerName});
    board.SetTickets(true, economy.GetTickets(), EconomySettings::GetMaxTickets(), Rules::racePrice);
    board.SetLeaderboardDetails(economy.GetPlayerName(), economy.GetSelectedSphere(), economy.GetTournamentPosition(),
                                economy.GetTournamentStars(), economy.GetTournamentEndTime());
    EnableBallCamera();
    PlaceBalls({board.rewardSphere, nullptr}, MediatorRaces::podiumBallScale);
}

// Without enough tickets the free ticket window opens and the mediator lives on. Otherwise the fee
// is taken, and the race starts after the mediator has been destroyed.
void MediatorRacesLeaderboard::StartRaces_OnRace() {
    UI& ui = *shared.ui;
    Economy& economy = *shared.economy;
    if (economy.GetTickets() < Rules::racePrice) {
        MediatorRaces::ShowIn(*ui.screenNoTicketsContainer, MediatorRaces::noTicketsPath,
                              {*this, &MediatorRacesLeaderboard::ScreenNoTickets_OnShown});
        if (BoardVisible()) ballCamera.Release();
        return;
    }
    if (!economy.ConsumeTickets(Rules::racePrice)) return;
    RacesSteps::LogRacePurchase(shared);
    ui.displayTicketsTopLeft->SetValue(economy.GetTickets());
    // Copied before DestroyMediator, so the call below doesn't read a member of a destroyed
    // object.
    Engine::Action<> onPlay = OnPlay;
    DestroyMediator();
    // Destroying the mediator shows the keys again through OnDestroyMediator, so they are hidden
    // once more for the race.
    ui.displayKeys->Hide(false);
    if (onPlay) onPlay();
}

void MediatorRacesLeaderboard::ScreenNoTickets_OnShown() {
    screenNoTickets = shared.ui->screenNoTicketsContainer->GetScreen<ScreenNoTickets>();
    if (!screenNoTickets) return;
    RacesSteps::ShowNoTickets(shared, *screenNoTickets, {*this, &MediatorRacesLeaderboard::NoTickets_OnClaim},
                              {*this, &MediatorRacesLeaderboard::NoTickets_OnBack});
}

void MediatorRacesLeaderboard::NoTickets_OnBack() {
    if (screenNoTickets) screenNoTickets->SetActions({}, {});
    shared.ui->screenNoTicketsContainer->Hide(false);
    // The camera was released when this window was requested, and returns if the board is still
    // visible.
    if (BoardVisible()) EnableBallCamera();
}

void MediatorRacesLeaderboard::NoTickets_OnClaim() {
    // Emptied first, so a second tap can't claim the reward twice.
    if (screenNoTickets) screenNoTickets->SetActions({}, {});
    RacesSteps::ClaimNoTickets(shared, {*this, &MediatorRacesLeaderboard::OnRewardedSuccess_NoTicketsClaim});
}

void MediatorRacesLeaderboard::OnRewardedSuccess_NoTicketsClaim() {
    UI& ui = *shared.ui;
    Economy& economy = *shared.economy;
    // Granted before the displays are set, so both count up to a balance that includes the free
    // tickets.
    RacesSteps::GrantNoTickets(shared);
    ui.displayTicketsTopLeft->SetValueAnimated(economy.GetTickets(), ticketsCountUpDelay);
    if (screenRacesLeaderboard && screenRacesLeaderboard->ticketsDisplayTitle)
        screenRacesLeaderboard->ticketsDisplayTitle->SetValueAnimated(economy.GetTickets(), 0, ticketsCountUpDelay);
    if (CoinParticles* particles = ui.ticketParticlesBig.Get();
        particles && screenNoTickets && screenNoTickets->buttonClaimTickets) {
        particles->source = &Engine::RectTransform::Of(screenNoTickets->buttonClaimTickets->Object());
        particles->target = ui.displayTicketsTopLeft->icon;
        particles->Show(Rules::freeTickets, particlesHoming);
    }
    EnableBallCamera();
    ui.screenNoTicketsContainer->Hide(false);
    RacesSteps::LogNoTicketsResources(shared);
}

void MediatorRacesLeaderboard::StartRaces_OnChangePlayerName(Engine::Ref<Engine::Text> label) {
    // The ball is drawn over the screens and would cover the name dialog, so its camera is
    // released until the dialog's callback.
    if (BoardVisible()) ballCamera.Release();
    previousPlayerName = shared.economy->GetPlayerName();
    MediatorPlayerNameChange::Create(shared, label,
                                     {*this, &MediatorRacesLeaderboard::StartRaces_OnChangePlayerNameContinue});
}

void MediatorRacesLeaderboard::StartRaces_OnChangePlayerNameContinue() {
    // The board may have gone while the dialog was open; then the camera and label are left alone.
    if (!BoardVisible()) return;
    EnableBallCamera();
    screenRacesLeaderboard->UpdatePlayerName(shared.economy->GetPlayerName());
}

void MediatorRacesLeaderboard::StartRaces_OnBack() {
    Engine::Action<> onExit = OnExit;
    DestroyMediator();
    if (onExit) onExit();
}

// The balls go back first, then whichever of the three screens still sits in its container is
// hidden, and the top bar returns from tickets to keys.
void MediatorRacesLeaderboard::OnDestroyMediator() {
    ReturnPodiumSpheres();
    UI& ui = *shared.ui;
    MediatorRaces::HideIfShowing(*ui.screenRacesLeaderboardContainer, boardPath);
    MediatorRaces::HideIfShowing(*ui.screenNoTicketsContainer, MediatorRaces::noTicketsPath);
    MediatorRaces::HideIfShowing(*ui.screenFinishRacesStarsWinnerContainer, MediatorRaces::winnerPath);
    ui.displayKeys->Show(false);
    ui.displayTicketsTopLeft->Hide(false);
}

}  // namespace Vessa
