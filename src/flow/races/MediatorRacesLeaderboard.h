#pragma once

#include <array>
#include <string>

#include "engine/core/Action.h"
#include "engine/core/Routine.h"
#include "flow/hub/BaseMediator.h"
#include "foundation/scene/CameraUse.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class ScreenFinishRacesStarsWinner;
class ScreenNoTickets;
class ScreenRacesLeaderboard;
class VisualSphereUIController;
class VisualSphereView;

/// The races tab with the star board, while the stored flag "nrcs" is set: the player's place follows from the
/// stars that races have won, and the board climbs from where it stood when it was last shown.
class MediatorRacesLeaderboard final : public BaseMediator {
public:
    static constexpr std::string_view boardPath = "Prefabs/_UI/Races/ScreenRacesLeaderboard";

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorRacesLeaderboard> Create(SharedData& shared, Engine::Action<> onPlay,
                                                        Engine::Action<> onExit);
    void Init(Engine::Action<> onPlay, Engine::Action<> onExit);

    /// The stars and the place that the board showed last, for as long as the game runs; -1 before the first.
    struct Shown {
        int stars = -1;
        int place = -1;
    };
    static Shown& Previous();

    void UpdateLeaderboard();
    void NewTournament();
    void StartRaces_OnRace();

    // Nothing in the game calls these: a race won in the place named, and the board brought up to date.
    void RaceWin0() { UpdateLeaderboard(); }
    void RaceWin1() { RaceWinAt(1); }
    void RaceWin2() { RaceWinAt(2); }
    void RaceWin3() { RaceWinAt(3); }
    void RaceWin9() { RaceWinAt(9); }
    void RaceWin49();

private:
    void OnDestroyMediator() override;
    void ScreenRacesLeaderboard_OnShown();
    void ScreenFinishRacesStarsWinner_OnShown();
    void ScreenFinishRacesStarsWinner_OnContinue();
    void StartRaces_OnBack();
    void StartRaces_OnChangePlayerName(Engine::Ref<Engine::Text> label);
    void StartRaces_OnChangePlayerNameContinue();
    void ScreenNoTickets_OnShown();
    void NoTickets_OnClaim();
    void NoTickets_OnBack();
    void OnRewardedSuccess_NoTicketsClaim();
    void ReturnPodiumSpheres();
    void RaceWinAt(int place);
    void FillBoardDetails();
    void PlaceBalls(std::array<Engine::Ref<Engine::RectTransform>, 2> places, float scale);
    Engine::Routine FollowSpots();
    [[nodiscard]] bool BoardVisible() const;
    void EnableBallCamera();

    Engine::Action<> OnPlay;
    Engine::Action<> OnExit;
    std::string previousPlayerName;
    Engine::Ref<ScreenRacesLeaderboard> screenRacesLeaderboard;
    Engine::Ref<ScreenFinishRacesStarsWinner> screenFinishRacesStarsWinner;
    Engine::Ref<ScreenNoTickets> screenNoTickets;
    std::array<Engine::Ref<VisualSphereView>, 2> views;  // the reward ball's and the podium ball's
    std::array<Engine::Ref<VisualSphereUIController>, 2> controllers;
    std::array<Engine::Ref<Engine::RectTransform>, 2> spots;
    float ballScale = 0.0f;
    Engine::RoutineHandle following;
    CameraUse ballCamera;
};

}  // namespace Vessa
