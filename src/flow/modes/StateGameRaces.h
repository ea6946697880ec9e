#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/animation/Tween.h"
#include "flow/modes/StateGameMode.h"

namespace Vessa {

namespace Shared {
class VessaTarget;
}
namespace AI {
class MLEnvironmentModel;
struct MLRaceParticipant;
}  // namespace AI

class FinishPlatformRaces;
class ScreenRacesStart;
class VisualSphereGameController;
class VisualSphereView;

/// The tournament's race: the player and eight learned opponents side by side on a grid, "3", "2", "1", "GO!", over
/// the start and five of the fifty race sections, which the count of races played picks. Every ball shows its place
/// above it; the opponents that finish line up on a podium. A fall lets the player buy a new start from the grid for
/// 10 tickets, against new opponents.
class StateGameRaces final : public StateGameMode {
public:
    static constexpr int sectionsInARace = 5;
    static constexpr int raceSectionsCount = 50;
    static constexpr int ticketsPerRace = 10;
    static constexpr float gridSpacing = 1.2f;  // m between slots
    static constexpr std::string_view movingAverageKey = "TOURNAMENTS_RANKING_MOVING_AVERAGE_KEY";
    static constexpr float movingAverageAbsent = 5.0f;
    static constexpr int racersCount = 9;  // the player and the eight opponents
    /// Where the opponents that finish stand, from the finish point: by their place, the winner highest. Each is the
    /// middle of a ball half a metre over its pad of the finish platform's podium (Models/Level/Fixtures#RacePodium),
    /// whose lowest step stands high enough for the player's ball to stop under the top one, in sight of the camera.
    static constexpr std::array<Vector3, 9> podiumOffsets{{{0.0f, 5.8f, 6.0f},
                                                           {-1.5f, 5.7f, 6.0f},
                                                           {1.5f, 5.6f, 6.0f},
                                                           {0.0f, 4.8f, 5.0f},
                                                           {-1.5f, 4.7f, 5.0f},
                                                           {1.5f, 4.6f, 5.0f},
                                                           {0.0f, 3.8f, 4.0f},
                                                           {-1.5f, 3.7f, 4.0f},
                                                           {1.5f, 3.6f, 4.0f}}};

    /// One ball of the race. Two are the same when all three are.
    struct RaceParticipant {
        RaceParticipant(Engine::Ref<Shared::VessaTarget> target, Engine::Ref<Vessa::VisualSphereView> view,
                        Engine::Ref<Vessa::VisualSphereGameController> controller)
            : VessaTarget(target), VisualSphereView(view), VisualSphereGameController(controller) {}

        Engine::Ref<Shared::VessaTarget> VessaTarget;
        Engine::Ref<Vessa::VisualSphereView> VisualSphereView;
        Engine::Ref<Vessa::VisualSphereGameController> VisualSphereGameController;

        bool operator==(const RaceParticipant& other) const = default;
        bool operator<(const RaceParticipant& other) const;
    };

    StateGameRaces(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    /// The race sections of the race after `racesPlayed` races, in the order they are laid: the next five of the
    /// fifty, shuffled by a draw seeded with the count, so that the same count always lays the same course.
    static std::vector<int> ChooseSections(int racesPlayed);
    /// The moving average of the player's places after one more race.
    static float NextMovingAverage(float average, int place) { return (average + static_cast<float>(place)) * 0.5f; }
    /// The podium offset of an opponent that finishes in that place, clamped to the podium.
    static Vector3 PodiumOffset(int place);
    /// The places on the podium that finished opponents stand on, the first at 0.
    using PodiumPlaces = std::array<bool, podiumOffsets.size()>;
    /// The podium place for an opponent ranked in `place` (clamped to the podium): that one when it is free, else the
    /// first free one behind it, else the nearest free one ahead of it.
    static int FreePodiumPlace(int place, const PodiumPlaces& taken);

    void Enter() override;
    void Exit() override;
    void Quit() override;
    void Pause(bool state) override;
    void CurrentLevel_OnLoaded() override;
    void Reset() override;
    void Gameplay_OnCollectableReached(Engine::Collider& collider) override;
    void Gameplay_OnSpawnpointReached(Engine::Collider& collider) override;
    void Gameplay_OnSphereDeath() override;
    void SessionManager_OnApplicationEnteredBackground(Telvane::GameSessionStatus status) override;

    /// The grid pose of slot `pos`, 0 the leftmost to 8, in the world; slot 4 is the start spawn point.
    [[nodiscard]] OrientedPoint GetStartLocation(int pos) const;
    void OnRestartRaceButton();
    using StateGameMode::GameUI_OnPause;
    using StateGameMode::ScreenPause_OnResume;
    void ScreenPause_OnQuit();

    [[nodiscard]] int PlayerPlace() const;
    [[nodiscard]] int PlayerStartPos() const { return playerStartPos; }
    [[nodiscard]] const std::vector<int>& Sections() const { return sections; }
    [[nodiscard]] const std::vector<RaceParticipant>& Participants() const { return allRaceParticipants; }
    [[nodiscard]] const Engine::Ref<AI::MLEnvironmentModel>& Model() const { return model; }
    [[nodiscard]] int CountRestarts() const { return countRestarts; }
    /// The falls of this race since its last start from the grid.
    [[nodiscard]] int CountFalls() const { return countFalls; }
    /// The player's place at the finish of the last race entered; 0 until it is finished.
    [[nodiscard]] int FinishPlace() const { return finishPlace; }
    [[nodiscard]] float MovingAverage() const { return tournamentsRankingMovingAverage; }
    /// The opponents that have reached the finish.
    [[nodiscard]] int OpponentsFinished() const;

    /// When set at the quit, the race starts again from scratch through the replay state.
    static bool& replayOnQuit();

    float currentLevelProgress01 = 0.0f;
    bool showingProgress = false;
    bool showingCoins = false;
    bool runRestarted = false;
    bool userUsedUIRespawnButton = false;

private:
    void ClearRunCounters() override;
    int ChooseLevelID() override;
    Engine::Ref<Level> BuildLevel() override;
    void PrepareLevel(Level& level) override;
    void PlaceGates() override;
    void SetUpEnvironment() override;
    void ShowModeHud(bool state) override;
    void RunRule() override;
    void StartRunContinue() override;
    void ReleaseLevel() override;
    void SetActiveListeners(bool active) override;

    /// False, with an error, when the race has nothing to run on: it is then left as on a quit.
    bool LoadOpponents();
    void UnloadOpponents();
    void ShowOpponentsAtStart();
    void StartCountdown(bool longCountdown);
    void ShowIngameUI();
    void Start();
    void RestartRun();
    void UpdateTargetsProgress();
    void ReEvaluateAgendDifficulties();
    void Model_OnAgentFinished(AI::MLRaceParticipant& raceParticipant);
    void Gameplay_OnFinishReached();
    void ScreenRacesStart_OnShown();
    void ScreenRacesStart_OnFinished();
    void ScreenRacesStart_OnOnOpponentReady(int opponentIndex);
    /// Leaves a race that cannot run, as a quit would.
    void Abandon(std::string_view why);

    std::vector<int> sections;
    RaceParticipant playerRaceParticipant{{}, {}, {}};
    OrientedPoint startSpawnPoint;
    std::vector<RaceParticipant> allRaceParticipants;
    std::map<RaceParticipant, OrientedPoint> opponentsStartLocations;
    std::vector<Engine::Ref<Vessa::VisualSphereView>> opponentViews;
    int playerStartPos = 4;
    float tournamentsRankingMovingAverage = movingAverageAbsent;
    Engine::Ref<FinishPlatformRaces> finishPlatform;
    float elapsed = 0.0f;  // s of the countdown when it was paused
    std::array<float, 2> opponentsScoreMinMax{0.0f, 1.0f};
    Engine::Ref<AI::MLEnvironmentModel> model;
    Engine::Ref<ScreenRacesStart> screenRacesStart;
    int countRestarts = 0;
    int countFalls = 0;
    int finishPlace = 0;
    PodiumPlaces podiumTaken{};
};

/// Enters the race afresh, with new opponents.
class StateGameRacesReplay final : public StateGameBase {
public:
    using StateGameBase::StateGameBase;

    void Enter() override;
    void Exit() override;
    void Update() override;

private:
    [[nodiscard]] GameType RunGameType() const override { return GameType::TournamentRace; }
    void ShowPauseScreen(bool /*state*/) override {}
    [[nodiscard]] bool IsPauseScreenVisible() const override { return false; }
};

}  // namespace Vessa
