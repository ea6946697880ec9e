/*
 * Hands the engine the items of the main canvas under text keys. The items live in a plain struct
 * that UIPropsCanvas mixes into a component; when that component is asked to describe itself,
 * Describe passes the call on to DescribeItems, which pairs each reference with its key. Nothing
 * is created, shown or checked for null on the way. The header only forward-declares the item
 * types, so code that uses an item has to include that item's own header, as this source does.
 */
#include "flow/hub/canvases/UIPropsCanvasMain.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "flow/home/UILifeSphereRenderer.h"
#include "flow/rewards/ButtonClover.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "flow/run/ButtonRestartLevel.h"
#include "flow/run/ButtonRestartRace.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/InGameBanana.h"
#include "flow/run/InGameCoinPotPopup.h"
#include "flow/run/InGameDisplayAirtime.h"
#include "flow/run/InGameDisplayCountdown.h"
#include "flow/run/InGameDisplayPractice.h"
#include "flow/run/InGameNotificationHardLevel.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSlotMachinePopup.h"
#include "flow/run/InGameSpheres.h"
#include "flow/run/InGameSpheresInfinite.h"
#include "flow/run/InGameWarningLabel.h"
#include "flow/run/InPickGameCardsPopup.h"
#include "flow/run/LevelProgressDisplayPortals.h"
#include "flow/run/LevelProgressDisplayRaces.h"
#include "flow/run/LevelProgressDisplayTabs.h"
#include "flow/run/LevelWorldsProgressDisplay.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/ScreenNoSpheres.h"
#include "flow/run/ScreenPause.h"
#include "flow/run/ScreenRevive.h"
#include "flow/run/UISkipDrone.h"
#include "flow/season/SeasonScreens.h"
#include "ui/buttons/ButtonWorldsCollection.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LevelsGroupDisplay.h"
#include "ui/displays/LivesDisplay.h"
#include "ui/effects/VignetteNotification.h"
#include "ui/framework/Overlay.h"
#include "ui/roadtrip/RoadTripWidgets.h"
#include "ui/season/UISeasonIngameContainer.h"

namespace Vessa {

// Stands in the source file because in the header the macro would be expanded again by each file
// that includes it.
REGISTER_COMPONENT(UIPropsCanvasMain);

// Every member of the struct has an entry here, with a key spelled exactly like the member. A new
// member needs its own entry, or Fields is not told of it, and changing a key breaks the match
// with whatever was saved under the old one.
void CanvasMainItems::DescribeItems(Engine::Fields& fields) {
    fields("canvasMain", canvasMain);
    fields("underlay", underlay);
    fields("buttonStart", buttonStart);
    fields("levelsGroupDisplay", levelsGroupDisplay);
    // This entry and the next are both a CoinsDisplay, so swapping them would still compile; only
    // the key tells the two apart.
    fields("levelCoinsDisplay", levelCoinsDisplay);
    fields("levelWorldTokensDisplay", levelWorldTokensDisplay);
    // The call on fields gives back something that can be called in turn, so one statement can go
    // on to the next key.
    fields("buttonGamePause", buttonGamePause)("buttonGameSpheres", buttonGameSpheres);
    fields("livesDisplay", livesDisplay)("lifeSphereRenderer", lifeSphereRenderer);
    fields("buttonGameExit", buttonGameExit)("buttonGameExitLabel", buttonGameExitLabel);
    fields("buttonGameExitPractice", buttonGameExitPractice)("buttonGameExitPracticeLabel",
                                                             buttonGameExitPracticeLabel);
    fields("levelProgressDisplayTabs", levelProgressDisplayTabs)("inGameNotificationLabel", inGameNotificationLabel);
    fields("inGameNotificationHardLevel", inGameNotificationHardLevel);
    // Of the three skip buttons, this one and buttonSkip share the type ButtonSkip, while
    // buttonSkipUseDrone is a UIButton.
    fields("buttonSkipActivateDrone", buttonSkipActivateDrone)("screenHelpBubble", screenHelpBubble);
    fields("screenPause", screenPause)("screenNoSpheres", screenNoSpheres);
    fields("vignetteNotification", vignetteNotification);
    fields("buttonGameSpheresInfinite", buttonGameSpheresInfinite)("inGameWarningLabel", inGameWarningLabel);
    fields("gameStartCountdown", gameStartCountdown)("buttonSkip", buttonSkip)("buttonSkipUseDrone",
                                                                               buttonSkipUseDrone);
    fields("uiSkipDrone", uiSkipDrone);
    fields("screenRevive", screenRevive)("coinPotPopup", coinPotPopup)("slotMachinePopup", slotMachinePopup);
    // levelProgressDisplay is an item of its own beside the Tabs, Portals and Races ones, each
    // with a separate type.
    fields("pickGameCardsPopup", pickGameCardsPopup)("levelProgressDisplay", levelProgressDisplay);
    fields("levelProgressDisplayPortals", levelProgressDisplayPortals);
    fields("levelProgressDisplayRaces", levelProgressDisplayRaces);
    fields("levelWorldsProgressDisplay", levelWorldsProgressDisplay)("inGameDisplayAirtime", inGameDisplayAirtime);
    fields("inGameDisplayCountdown", inGameDisplayCountdown)("inGameDisplayPractice", inGameDisplayPractice);
    fields("inGameBanana", inGameBanana)("buttonRestartLevel", buttonRestartLevel)("buttonRestartRace",
                                                                                   buttonRestartRace);
    fields("buttonClover", buttonClover)("buttonWorldsCollection", buttonWorldsCollection);
    fields("uiSeasonIngameContainer", uiSeasonIngameContainer);
    fields("uiSeasonIngamePackPopupContainer", uiSeasonIngamePackPopupContainer);
    fields("roadTripIngameProgress", roadTripIngameProgress)("roadTripIngamePackPopup", roadTripIngamePackPopup);
}

}  // namespace Vessa
