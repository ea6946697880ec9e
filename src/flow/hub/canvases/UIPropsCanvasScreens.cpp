/*
 * Hands the engine the items of the screens canvas: displays, containers, whole screens and
 * particle effects. The component gets both its members and their description from the item
 * struct, so Describe does no more than call DescribeItems with the same Fields. Some screens are
 * referenced by their own type, while others are reached only through a UIItemContainer, which
 * tells the code that reads the reference nothing of the screen's type.
 */
#include "flow/hub/canvases/UIPropsCanvasScreens.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "flow/finish/ScreenFinish.h"
#include "flow/finish/ScreenFinishBanana.h"
#include "flow/finish/ScreenFinishMission.h"
#include "flow/finish/ScreenFinishPortals.h"
#include "flow/finish/ScreenFinishRace.h"
#include "flow/finish/UIMatchThree.h"
#include "flow/finish/UIPachinko.h"
#include "flow/garage/ScreenBallsCollection.h"
#include "flow/home/HomeTabBar.h"
#include "flow/home/ScreenHomeTabs.h"
#include "flow/home/ScreenNoInternet.h"
#include "flow/home/ScreenRateUs.h"
#include "flow/missions/ButtonMissions.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "flow/season/SeasonScreens.h"
#include "flow/settings/ScreenPlayerName.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"
#include "ui/rewards/UIConfettiParticles.h"

namespace Vessa {

REGISTER_COMPONENT(UIPropsCanvasScreens);

// Keys repeat the member names letter for letter, and no member of the struct is left out. Many
// neighbours share one type, so a key paired with the wrong member would compile without a warning
// and hand over the wrong item.
void CanvasScreensItems::DescribeItems(Engine::Fields& fields) {
    fields("canvasScreens", canvasScreens);
    // The display for keys is a StarsDisplay, not a type of its own.
    fields("displayKeys", displayKeys);
    fields("displayCoins", displayCoins);
    fields("displayRVTickets", displayRVTickets);
    // A CoinsDisplay like the two entries before it, although it is named for tickets;
    // ingameTickets is the one that uses TicketsDisplay.
    fields("displayTicketsTopLeft", displayTicketsTopLeft);
    fields("ingameTickets", ingameTickets);
    // The only list in this set: one key stands for a whole vector of slots, so code that reads it
    // must go by the vector's size, which may be zero.
    fields("inGameSphereSlots", inGameSphereSlots);
    // The generic containers are five separate references, told apart by where they lie; the four
    // with "Screen" in the key and the empty one all have the type UIItemContainer.
    fields("genericScreenContainerUnderTabBar", genericScreenContainerUnderTabBar);
    fields("genericScreenContainer", genericScreenContainer);
    fields("genericScreenContainerOnTop", genericScreenContainerOnTop);
    fields("genericScreenContainerOnTopPopup", genericScreenContainerOnTopPopup);
    fields("genericEmptyContainerOnTop", genericEmptyContainerOnTop);
    fields("screenHomeTabs", screenHomeTabs)("homeTabBar", homeTabBar)("screenShopContainer", screenShopContainer);
    fields("screenPickGameContainer", screenPickGameContainer);
    fields("screenStartRacesLeaderboardContainer", screenStartRacesLeaderboardContainer);
    fields("screenRacesLeaderboardContainer", screenRacesLeaderboardContainer);
    fields("screenFinishRacesStarsWinnerContainer", screenFinishRacesStarsWinnerContainer);
    fields("screenNoTicketsContainer", screenNoTicketsContainer);
    fields("screenFinishRacesLeaderboardContainer", screenFinishRacesLeaderboardContainer);
    fields("screenRacesFinishContainer", screenRacesFinishContainer);
    fields("buttonMissions", buttonMissions)("screenMissionsContainer", screenMissionsContainer);
    fields("screenWorldsCollectionContainer", screenWorldsCollectionContainer);
    fields("screenWorldsCollectionInfoContainer", screenWorldsCollectionInfoContainer);
    fields("screenWorldsOpenPackContainer", screenWorldsOpenPackContainer);
    fields("screenWorldsUnlockPrizeContainer", screenWorldsUnlockPrizeContainer);
    fields("screenWorldsUnlockWorldContainer", screenWorldsUnlockWorldContainer);
    fields("screenWorldsClaimCardsContainer", screenWorldsClaimCardsContainer);
    fields("screenWorldsWildcardFTUEContainer", screenWorldsWildcardFTUEContainer);
    // The member's type is ScreenBallsCollection; the key follows the member's name, not the
    // type's.
    fields("screenBallsProgression", screenBallsProgression);
    fields("screenPlayerName", screenPlayerName)("screenRateUs", screenRateUs)("screenNoInternet", screenNoInternet);
    // The seven entries from here to rvTicketParticlesSmall are all CoinParticles, whatever they
    // are named for, so only the key tells coins from tickets, tokens and stars.
    fields("coinParticlesSmall", coinParticlesSmall);
    fields("coinParticlesBig", coinParticlesBig);
    fields("ticketParticlesBig", ticketParticlesBig);
    fields("gmTokenParticlesSmall", gmTokenParticlesSmall);
    fields("gmTokenParticlesBig", gmTokenParticlesBig);
    fields("starParticlesSmall", starParticlesSmall);
    fields("rvTicketParticlesSmall", rvTicketParticlesSmall);
    fields("confettiParticles", confettiParticles);
    // Four finishes share the type ScreenFinish: these two and the two in the next statement. The
    // banana, portal, race and mission finishes have types of their own.
    fields("screenFinishTabs", screenFinishTabs)("screenFinishSBL", screenFinishSBL);
    fields("screenFinishChallengeLevel", screenFinishChallengeLevel)("screenFinishPractice", screenFinishPractice);
    fields("screenFinishBananaLevel", screenFinishBananaLevel)("screenFinishPortalRunLevel",
                                                               screenFinishPortalRunLevel);
    fields("screenFinishRaceLevel", screenFinishRaceLevel)("screenFinishMission", screenFinishMission);
    fields("uiMatchThree", uiMatchThree)("uiPachinko", uiPachinko);
    fields("uiSeasonScreenDetailsContainer", uiSeasonScreenDetailsContainer);
    fields("uiSeasonScreenRewardsContainer", uiSeasonScreenRewardsContainer);
    fields("uiSeasonScreenEndContainer", uiSeasonScreenEndContainer);
    fields("roadTripScreenDetails", roadTripScreenDetails)("roadTripScreenRewards", roadTripScreenRewards);
    fields("roadTripScreenEnd", roadTripScreenEnd);
}

}  // namespace Vessa
