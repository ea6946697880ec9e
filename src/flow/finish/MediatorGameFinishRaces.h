#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/scene/CameraUse.h"
#include "services/ads/AdPlacement.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Vessa {

class ScreenFinishRacesLeaderboard;
class ScreenRacesFinish;
class VisualSphereUIController;
class VisualSphereView;

/// The end of a tournament race: it stops the run, works out what the place pays, records the race's score and shows
/// the board after a race, on which the player's row climbs to a new place drawn at random. The player may double the
/// pay once, which climbs a few places more, and leaves to race again or plainly; the pay is given on leaving.
class MediatorGameFinishRaces final : public BaseMediator {
public:
    static constexpr std::string_view boardPath = "Prefabs/_UI/Races/ScreenFinishRacesLeaderboard";
    static constexpr std::string_view resultPath = "Prefabs/_UI/Finish/ScreenRacesFinish";
    static constexpr float finishWait = 1.8f;  // s of real time from the finish to the board
    static constexpr float countUpDelay = 1.0f;
    static constexpr float rewardBallScale = 0.45f;
    static constexpr float rewardBallDistance = 10.0f;

    using BaseMediator::BaseMediator;

    /// `raceFinishPlace` is 1 to 9; `opponentsScoreMinMax` the range of the race's score.
    static Engine::Ref<MediatorGameFinishRaces> Create(SharedData& shared, int raceFinishPlace,
                                                       std::array<float, 2> opponentsScoreMinMax,
                                                       Engine::Action<> onContinue);
    void Init(int place, std::array<float, 2> scoreMinMax, Engine::Action<> onContinue);

    /// The racers' names and balls in the order they finished: the opponents that finished by their time, then the
    /// others by how far they came, with the player in `place` among them.
    struct Racers {
        std::vector<std::string> names;
        std::vector<VessaSphereModels> spheres;
    };
    static Racers RacersByFinish(const SharedData& shared, int place);

    // As the player taps them.
    void ScreenFinishRacesLeaderboard_OnClaim();
    void ScreenFinishRacesLeaderboard_OnContinue();
    void ScreenFinishRacesLeaderboard_OnExit();

    [[nodiscard]] int EarnedCoins() const { return earnedCoins; }
    [[nodiscard]] int EarnedTickets() const { return earnedTickets; }
    [[nodiscard]] int EarnedStars() const { return earnedStars; }

private:
    void OnDestroyMediator() override;
    void OnEconomyRunPaused();
    void OnEconomyRunFinished();
    void ScreenFinishRacesLeaderboard_OnShown();
    /// The star board's result window, in its place while the stored flag "nrcs" is set.
    void ScreenRacesFinish_OnShown();
    void ScreenRacesFinish_OnClaim();
    void ScreenFinishRacesLeaderboard_OnChangePlayerName(Engine::Ref<Engine::Text> label);
    void OnRewardedSuccess_LeaderboardEarningsMultiplier();
    void ScreenFinishRacesLeaderboardOver(bool raceAgain);
    void Continue(bool raceAgain);
    /// What the board owes so far, with the tickets spent and the place: paid at the next start if the game dies on
    /// the board.
    void StoreDue(bool climbed);
    void EarnRewards();
    /// The board leaves the race dimmed behind it, where the opponents' names would still read.
    void HideOpponentsNames();
    void AnimateCounters();
    void PrepareRewardSphere();

    Engine::Action<> OnContinue;
    int raceFinishPlace = 0;
    std::array<float, 2> opponentsScoreMinMax{0.0f, 1.0f};
    int rewardCoins = 0;
    int rewardTickets = 0;
    int rewardStars = 0;
    int earnedCoins = 0;
    int earnedTickets = 0;
    int earnedStars = 0;
    int earnedCoinsCollect = 0;
    int earnedTicketsCollect = 0;
    int earnedCoinsRewarded = 0;
    int earnedTicketsRewarded = 0;
    Telvane::AdPlacement currentAdPlacement = Telvane::AdPlacement::None;
    std::string previousPlayerName;
    bool leaving = false;
    Engine::Ref<ScreenFinishRacesLeaderboard> screenFinishRacesLeaderboard;
    Engine::Ref<ScreenRacesFinish> screenRacesFinish;
    Engine::Ref<VisualSphereUIController> rewardSphereController;
    Engine::Ref<VisualSphereView> rewardSphereView;
    CameraUse ballCamera;
};

}  // namespace Vessa
