#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "flow/hub/RewardSpheres.h"
#include "flow/hub/RoadTripLook.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

class AnalyticsFacade;
class Economy;
class EventAnalyticsController;
class GameRecorder;
class GameRecordPlayer;
class Gameplay;
class HalcynController;
class Level;
class LevelManager;
class MediatorManager;
class Mission;
class MissionsManager;
class NotificationsController;
class PracticeLevelManager;
class SoundController;
class SphereManager;
class UI;
class VisualSphereView;
class WorldsCollectionManager;
struct SharedGameplayData;

namespace Shared {
class VessaTarget;
}

/// The one hub of the running game: states and mediators reach every manager through it, and it holds the few rules
/// that several features share. Loading fills it in. Its counters and flags are in StoredMarks.h.
class SharedData final : public Engine::Owner {
public:
    static constexpr int opponentsCount = 8;
    static constexpr bool skipDroneAvailable = true;

    /// Keeps a manager that is no component alive for as long as the hub: `economy =
    /// Keep(std::make_shared<Economy>())`.
    template <class Manager>
    Manager& Keep(std::shared_ptr<Manager> manager) {
        kept.push_back(manager);
        return *manager;
    }

    // The managers, in the order they are loaded.

    Engine::Ref<MediatorManager> mediatorManager;
    Engine::Ref<WorldsCollectionManager> worldsManager;
    Engine::Ref<Economy> economy;
    Engine::Ref<MissionsManager> missionsManager;
    /// The mission that the player chose to play from the missions' screen.
    Engine::Ref<Mission> currentProMission;
    Engine::Ref<HalcynController> halcynController;
    Engine::Ref<AnalyticsFacade> analyticsFacade;
    Engine::Ref<EventAnalyticsController> eventAnalytics;
    Engine::Ref<Gameplay> gameplay;
    Engine::Ref<SoundController> soundController;
    Engine::Ref<GameRecorder> gameRecorder;
    Engine::Ref<GameRecordPlayer> gameRecordPlayer;
    Engine::Ref<LevelManager> levelManager;
    Engine::Ref<PracticeLevelManager> practiceLevelManager;
    Engine::Ref<SphereManager> sphereManager;
    Engine::Ref<NotificationsController> notificationsController;
    Engine::Ref<UI> ui;

    // The level and the run.

    Engine::Ref<Level> currentLevel;
    /// From a run's entry to the next entry to home.
    std::shared_ptr<SharedGameplayData> currGameplayData;
    /// A copy of the main run, taken when the player leaves it for a side mode.
    std::shared_ptr<SharedGameplayData> resumeGameplayData;
    /// Whether home showed the garage's help bubble on this entry.
    bool showingGarageHelp = false;

    void SetupCurrentLevelDifficulty();
    /// Gives the scene the sky, light, fog and weather of the current world, behind the game camera.
    void SetUpEnvironment();
    /// Decides which extras the current level shows.
    void SetupCurrentLevelSpecialItems();
    void ResetResumeGameData() { resumeGameplayData.reset(); }
    /// Puts the level and the ball back as the resume record has them. False when it is not of the current level.
    bool TryResumeGame();

    // Balls.

    Engine::Ref<VisualSphereView> currentSphereView;

    void SetCurrentSphereView(Engine::Ref<VisualSphereView> view);
    /// Puts the selected ball's view in place of the current one, for the ball in play and for the hub.
    void ShowSelectedSphere();
    /// Shows on a view what the player has earned for it: stickers or rings.
    void SetupSphereProgression(VisualSphereView& view);
    /// True when it was bought now.
    bool AquireSphere(VessaSphereModels sphereModel, int price, bool selectOnAquire, bool selectForced);
    VessaSphereModels GetRandomSphereModel();
    /// The season's prize while the player has it or plays for it.
    [[nodiscard]] VessaSphereModels GetSpecialSphere() const;
    static int GetSpecialEnvironment() { return -1; }

    // Rewards.

    void RecalculateRewardCoinsAmount();
    int GetRewardCoinsAmount();
    int GetCoinPotCoinsCount();
    int GetWorldPrizeCoinsAmount();
    int GetWorldPrizeTicketsAmount();
    int GetWorldPrizeRVTicketsAmount();
    int GetChestCoinsAmount();
    VessaSphereModels GetRewardSphere(RewardSpheres::Slot slot, bool resetReward);

    // The timed chest, which is never offered.

    static bool IsChestAvailable() { return false; }
    static float GetChestDelay() { return 60.0f; }
    static float GetChestInterval() { return 120.0f; }
    [[nodiscard]] float GetChestRemainingTime() const;
    bool chestPresentedWithTimer = false;
    bool chestPresentedReady = false;
    float chestTimerStart = 0.0f;  // s of game time

    // The opponents of a race.

    void ResetOpponentsDetails();
    std::vector<std::string> opponentsNames;
    std::vector<VessaSphereModels> opponentsSpheres;
    std::vector<Engine::Ref<Shared::VessaTarget>> opponentsVessaTargets;

    // The time of year, and the road trip's look.

    static bool IsXmassTime();
    static bool IsEarthTime();
    void SetActiveRoadTripLUT(bool state, int lut, float duration, float delay);
    RoadTripLook roadTripLook;

    // Analytics and rewarded offers.

    /// Also begins to report what the rewarded buttons do.
    void SetAnalyticsControllers(AnalyticsFacade& facade, EventAnalyticsController& controller);
    [[nodiscard]] int GetFallsSegment() const;
    [[nodiscard]] int GetLivesSegment() const;
    [[nodiscard]] std::string_view GetFallsSegmentStr() const;
    [[nodiscard]] std::string_view GetLivesSegmentStr() const;
    /// Reports it 15 seconds later, unless another call comes first.
    void AppActivated(std::string_view state);
    void PresentRewardedAd(Telvane::AdPlacement adPlacement);
    /// Grants an offer at once. It spends nothing and always succeeds.
    bool ConsumeRVTicket(Telvane::AdPlacement adPlacement);

private:
    /// All that are neither selected nor special.
    std::vector<VessaSphereModels> OtherOrdinarySpheres();
    int InventoryValue();
    void SendAppActivatedEvent(std::string_view state);
    [[nodiscard]] bool CountsAsPresented(Telvane::AdPlacement adPlacement) const;

    std::vector<std::shared_ptr<void>> kept;
    RewardSpheres rewardSpheres;
    int rewardCoinsAmount = 0;  // 0 until it is first asked for
    Engine::Tween appActivationCall;
};

}  // namespace Vessa
