#pragma once

#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "flow/hub/BaseMediator.h"
#include "foundation/scene/CameraUse.h"
#include "services/ads/AdPlacement.h"

class UIItemContainer;

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class ScreenFinishRacesStarsWinner;
class ScreenNoTickets;
class ScreenStartRacesLeaderboard;
class VisualSphereUIController;
class VisualSphereView;

/// The races tab: the week's tournament against a field simulated on the device. It moves the player's place for the
/// time spent away, settles a week that has ended (the podium's pay through the stars-winner window, or a fresh
/// start), takes the race's tickets and offers free ones to a player who has too few. It lives until a race starts,
/// the board is left, or another tab opens.
class MediatorRaces final : public BaseMediator {
public:
    static constexpr std::string_view boardPath = "Prefabs/_UI/Races/ScreenStartRacesLeaderboard";
    static constexpr std::string_view winnerPath = "Prefabs/_UI/Races/ScreenFinishRacesStarsWinner";
    static constexpr std::string_view noTicketsPath = "Prefabs/_UI/Home/ScreenNoTickets";
    static constexpr float podiumBallScale = 0.45f;
    static constexpr float winnerBallScale = 0.56f;
    static constexpr float ballDistance = 10.0f;

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorRaces> Create(SharedData& shared, Engine::Action<> onPlay, Engine::Action<> onExit);
    void Init(Engine::Action<> onPlay, Engine::Action<> onExit);

    // Nothing in the game calls these two: a race's climb shown on this board, and a week begun afresh.
    void RaceWin();
    void NewTournament();

    /// RACE, as the player taps it: the race for its tickets, or the free tickets' window for a player short of them.
    void StartRaces_OnRace();

    /// The races' screens take turns in shared containers: each shows its own screen in one, and hides only that.
    static void ShowIn(UIItemContainer& container, std::string_view path, Engine::Action<> onShown);
    static void HideIfShowing(UIItemContainer& container, std::string_view path);

private:
    void OnDestroyMediator() override;
    void ScreenStartRacesLeaderboard_OnShown();
    void ScreenFinishRacesStarsWinner_OnShown();
    void ScreenFinishRacesStarsWinner_OnContinue();
    void ScreenNoTickets_OnShown();
    void StartRaces_OnBack();
    void StartRaces_OnChangePlayerName(Engine::Ref<Engine::Text> label);
    void StartRaces_OnChangePlayerNameContinue();
    void NoTickets_OnClaim();
    void NoTickets_OnBack();
    void OnRewardedSuccess_NoTicketsClaim();
    void ReturnPodiumSpheres();

    /// Fills the board from the economy and puts the Rings Master's ball on its podium.
    void FillBoard();
    void SetUpNewTournament();
    void EnableBallCamera();
    void DisableBallCamera() { ballCamera.Release(); }
    [[nodiscard]] bool BoardVisible() const;
    [[nodiscard]] Engine::Ref<VisualSphereUIController> PlaceRingsMaster(Engine::Ref<Engine::RectTransform> spot,
                                                                         float scale,
                                                                         Engine::Ref<VisualSphereView>& view);
    Engine::Routine FollowSpots();

    Engine::Action<> OnPlay;
    Engine::Action<> OnExit;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
    std::string previousPlayerName;
    Engine::Ref<ScreenStartRacesLeaderboard> screenStartRacesLeaderboard;
    Engine::Ref<ScreenFinishRacesStarsWinner> screenFinishRacesStarsWinner;
    Engine::Ref<ScreenNoTickets> screenNoTickets;
    Engine::Ref<VisualSphereUIController> rewardSphereController;
    Engine::Ref<VisualSphereUIController> podiumSphereController;
    Engine::Ref<VisualSphereView> rewardSphereView;
    Engine::Ref<VisualSphereView> podiumSphereView;
    /// The spots that the two balls stand on, and their sizes, which they follow as the screens move and settle.
    struct Spot {
        Engine::Ref<Engine::RectTransform> rect;
        float scale = 0.0f;
    };
    std::array<Spot, 2> spots;  // of the reward ball and the podium ball
    Engine::RoutineHandle following;
    /// The final UI ball camera, which draws the podium's balls over the screens.
    CameraUse ballCamera;
};

}  // namespace Vessa
