#pragma once

#include "flow/hub/canvases/UIPropsCanvas.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

class StarsDisplay;
class UIItemContainer;

namespace Vessa {

class ButtonMissions;
class CoinParticles;
class CoinsDisplay;
class HomeTabBar;
class ScreenBallsCollection;
class ScreenFinish;
class ScreenFinishBanana;
class ScreenFinishMission;
class ScreenFinishPortals;
class ScreenFinishRace;
class ScreenHomeTabs;
class ScreenNoInternet;
class ScreenPlayerName;
class ScreenRateUs;
class TicketsDisplay;
class UIConfettiParticles;
class UIMatchThree;
class UIRoadTripScreenDetails;
class UIRoadTripScreenEnd;
class UIRoadTripScreenRewards;
class UISeasonScreenDetailsContainer;
class UISeasonScreenEndContainer;
class UISeasonScreenRewardsContainer;
class UIPachinko;

/// Home, popups, finish screens, the top bar and flying rewards.
struct CanvasScreensItems {
    void DescribeItems(Engine::Fields& fields);

    Engine::Ref<Engine::Canvas> canvasScreens;
    Engine::Ref<StarsDisplay> displayKeys;
    Engine::Ref<CoinsDisplay> displayCoins;
    Engine::Ref<CoinsDisplay> displayRVTickets;
    Engine::Ref<CoinsDisplay> displayTicketsTopLeft;
    Engine::Ref<TicketsDisplay> ingameTickets;
    /// One for each spare ball of the row shown during a run.
    std::vector<Engine::Ref<Engine::RectTransform>> inGameSphereSlots;
    Engine::Ref<UIItemContainer> genericScreenContainerUnderTabBar;
    Engine::Ref<UIItemContainer> genericScreenContainer;
    Engine::Ref<UIItemContainer> genericScreenContainerOnTop;
    Engine::Ref<UIItemContainer> genericScreenContainerOnTopPopup;
    Engine::Ref<UIItemContainer> genericEmptyContainerOnTop;
    Engine::Ref<ScreenHomeTabs> screenHomeTabs;
    Engine::Ref<HomeTabBar> homeTabBar;
    Engine::Ref<UIItemContainer> screenShopContainer;
    /// The cards' tab: two game modes dealt on a rig of its own (`ScreenPickGame`).
    Engine::Ref<UIItemContainer> screenPickGameContainer;
    // The races tab's board, what opens over it, and the board after a tournament race.
    Engine::Ref<UIItemContainer> screenStartRacesLeaderboardContainer;
    Engine::Ref<UIItemContainer> screenRacesLeaderboardContainer;
    Engine::Ref<UIItemContainer> screenFinishRacesStarsWinnerContainer;
    Engine::Ref<UIItemContainer> screenNoTicketsContainer;
    Engine::Ref<UIItemContainer> screenFinishRacesLeaderboardContainer;
    Engine::Ref<UIItemContainer> screenRacesFinishContainer;
    Engine::Ref<ButtonMissions> buttonMissions;
    Engine::Ref<UIItemContainer> screenMissionsContainer;
    // The worlds collection, and the screens that open over it.
    Engine::Ref<UIItemContainer> screenWorldsCollectionContainer;
    Engine::Ref<UIItemContainer> screenWorldsCollectionInfoContainer;
    Engine::Ref<UIItemContainer> screenWorldsOpenPackContainer;
    Engine::Ref<UIItemContainer> screenWorldsUnlockPrizeContainer;
    Engine::Ref<UIItemContainer> screenWorldsUnlockWorldContainer;
    Engine::Ref<UIItemContainer> screenWorldsClaimCardsContainer;
    Engine::Ref<UIItemContainer> screenWorldsWildcardFTUEContainer;
    /// The garage's page.
    Engine::Ref<ScreenBallsCollection> screenBallsProgression;
    Engine::Ref<ScreenPlayerName> screenPlayerName;
    Engine::Ref<ScreenRateUs> screenRateUs;
    Engine::Ref<ScreenNoInternet> screenNoInternet;
    Engine::Ref<CoinParticles> coinParticlesSmall;
    Engine::Ref<CoinParticles> coinParticlesBig;
    Engine::Ref<CoinParticles> ticketParticlesBig;
    Engine::Ref<CoinParticles> gmTokenParticlesSmall;
    Engine::Ref<CoinParticles> gmTokenParticlesBig;
    Engine::Ref<CoinParticles> starParticlesSmall;
    Engine::Ref<CoinParticles> rvTicketParticlesSmall;
    Engine::Ref<UIConfettiParticles> confettiParticles;
    /// The campaign's finish, with the bonus boxes inside it.
    Engine::Ref<ScreenFinish> screenFinishTabs;
    // The game modes' finishes.
    Engine::Ref<ScreenFinish> screenFinishSBL;
    Engine::Ref<ScreenFinish> screenFinishChallengeLevel;
    Engine::Ref<ScreenFinish> screenFinishPractice;
    Engine::Ref<ScreenFinishBanana> screenFinishBananaLevel;
    Engine::Ref<ScreenFinishPortals> screenFinishPortalRunLevel;
    Engine::Ref<ScreenFinishRace> screenFinishRaceLevel;
    /// A pro mission's result.
    Engine::Ref<ScreenFinishMission> screenFinishMission;
    /// The games of the finish: the lockers for three keys, and the pachinko after every level.
    Engine::Ref<UIMatchThree> uiMatchThree;
    Engine::Ref<UIPachinko> uiPachinko;
    /// The season's windows, filled from the season's own templates.
    Engine::Ref<UISeasonScreenDetailsContainer> uiSeasonScreenDetailsContainer;
    Engine::Ref<UISeasonScreenRewardsContainer> uiSeasonScreenRewardsContainer;
    Engine::Ref<UISeasonScreenEndContainer> uiSeasonScreenEndContainer;
    /// The road trip's windows.
    Engine::Ref<UIRoadTripScreenDetails> roadTripScreenDetails;
    Engine::Ref<UIRoadTripScreenRewards> roadTripScreenRewards;
    Engine::Ref<UIRoadTripScreenEnd> roadTripScreenEnd;
};

class UIPropsCanvasScreens final : public UIPropsCanvas<CanvasScreensItems> {};

}  // namespace Vessa
