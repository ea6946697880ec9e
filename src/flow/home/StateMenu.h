#pragma once

#include <optional>

#include "engine/core/Ref.h"
#include "flow/analytics/EventVocabulary.h"
#include "flow/home/HomePopupChain.h"
#include "flow/hub/BaseState.h"
#include "flow/season/MediatorSeasonScreenDetails.h"
#include "progress/economy/GameMode.h"

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class MediatorCloverDetails;
class MediatorPickGame;
class MediatorPickGameHome;
class MediatorRoadTripScreenDetails;
class MediatorMissions;
class Mission;
class MediatorSettings;
class MediatorRaces;
class MediatorRacesLeaderboard;
class MediatorShop;
class MediatorWorldsCollection;

/// Home: the player's place between runs. The current level waits behind the screen, and from here the player
/// starts the next level, opens a tab, or changes the settings.
class StateMenu final : public BaseState {
public:
    /// The worlds' button and the new-season popup come above this level.
    static constexpr int worldsButtonStartLevel = 4;
    /// Seconds in the background after which the clover's leaves are lost.
    static constexpr float backgroundTimeForCloverReset = 1800.0f;

    // Other states ask for a tab to be open on their return. Every entry clears all four.
    static inline bool autoOpenTournaments = false;
    static inline bool autoOpenCards = false;
    static inline bool autoOpenShop = false;
    static inline bool autoOpenBalls = false;

    StateMenu(TelvaneX::StateMachine& stateMachine, SharedData& shared);

    void Enter() override;
    void Exit() override;

    /// The Play button.
    void OnButtonStart();

private:
    void PlaceBallAtStart();
    void AddOrRemoveListeners(bool add);
    void ShowHomeWithTabs();
    void ShowHomeWithTabsButtons();
    void ShowTopBar(bool state, bool instant);
    void OpenTabOnEntry();
    void OnTabChange(int tabIndex);
    [[nodiscard]] bool PreviousStateWasGame() const;
    [[nodiscard]] bool PreviousStateWasGarage() const;
    /// Not as the player's tap: for a ball to reveal.
    void OpenGarageTab();
    /// Neither the cross-promotion nor the idle count shows over home's own screens.
    static void DontShowCrossPromo();
    void ReportHomeAction(EventVocabulary::HomeScreenAction action);
    void ReportPlaytime();

    /// The remote value allows them, and the player has come far enough.
    [[nodiscard]] bool MissionsShown() const;
    /// Draws the day's missions when they are due, and opens the window on the way back from a pro mission.
    void SetUpMissionsButton();
    void OnButtonMissions();
    void OpenMissions(float delay);
    void OnMissions_Play(Mission& mission);
    void OnMissions_Continue();
    void Missions_OnMissionCompleted(Mission& mission);

    void ScreenHome_OnSettings();
    void ScreenHome_OnClover();
    void ScreenHome_OnPractice();
    void ScreenHome_OnSeason();
    void OpenSeasonDetails(MediatorSeasonScreenDetails::OpenSource source);
    /// A pending link into the season opens its details when the season is one to show.
    void OpenSeasonFromLink();
    void ScreenHome_OnRoadTrip();
    /// Home's road-trip button while the player takes part; true when it shows.
    bool ShowHomeRoadTrip();
    /// Home's season button while the player takes part; true when it shows.
    bool ShowHomeSeason();
    void ScreenHome_OnWorlds();
    void GoToWorlds(bool isClaimPackOffer);
    void ScreenHome_OnWorldsExit(bool worldUnlocked, bool sphereUnlocked);
    /// The home clover shows the leaves held, and bursts when it is full.
    void RefreshHomeClover();
    void Settings_OnFinish();
    void ScreenHome_OnRacesTab(bool userInitiated);
    void ScreenHome_OnCardsTab(bool userInitiated);
    void ScreenHome_OnPlayTab(bool userInitiated);
    void ScreenHome_OnGarageTab(bool userInitiated);
    void ScreenHome_OnShopTab(bool userInitiated);
    /// A mode picked from the cards' tab; none or an unknown one starts nothing.
    void PickGame_OnPlay(GameMode gameMode);
    void PickGame_OnExitNeeded(bool worldUnlocked, bool sphereUnlocked);

    void OnApplicationEnteredBackground();
    void OnApplicationResumed();

    HomePopupChain popups;
    bool visitedGarage = false;
    Engine::Ref<TelvaneX::GameTimer> playtimeTimer;
    Engine::Ref<MediatorShop> mediatorShop;
    Engine::Ref<MediatorPickGame> mediatorPickGame;
    Engine::Ref<MediatorPickGameHome> mediatorPickGameHome;
    Engine::Ref<MediatorRaces> mediatorRaces;
    Engine::Ref<MediatorRacesLeaderboard> mediatorRacesLeaderboard;
    Engine::Ref<MediatorSettings> mediatorSettings;
    Engine::Ref<MediatorCloverDetails> mediatorCloverDetails;
    Engine::Ref<MediatorSeasonScreenDetails> mediatorSeasonDetails;
    Engine::Ref<MediatorRoadTripScreenDetails> mediatorRoadTripDetails;
    Engine::Ref<MediatorMissions> mediatorMissions;
    Engine::Ref<MediatorWorldsCollection> mediatorWorlds;
    /// Owns what is bound while home is current.
    std::optional<Engine::Owner> listeners;
};

}  // namespace Vessa
