#include "flow/hub/canvases/UIPropsCanvasMain.h"

#include "engine/canvas/Canvas.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/InGameNotificationHardLevel.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSpheres.h"
#include "flow/run/LevelProgressDisplay.h"
#include "flow/run/ScreenHelpBubble.h"
#include "flow/run/ScreenNoSpheres.h"
#include "flow/run/ScreenPause.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LevelsGroupDisplay.h"
#include "ui/effects/VignetteNotification.h"
#include "ui/framework/Overlay.h"

namespace Vessa {

REGISTER_COMPONENT(UIPropsCanvasMain);

void CanvasMainItems::DescribeItems(Engine::Fields& fields) {
    fields("canvasMain", canvasMain);
    fields("underlay", underlay);
    fields("buttonStart", buttonStart);
    fields("levelsGroupDisplay", levelsGroupDisplay);
    fields("levelCoinsDisplay", levelCoinsDisplay);
    fields("levelWorldTokensDisplay", levelWorldTokensDisplay);
    fields("buttonGamePause", buttonGamePause)("buttonGameSpheres", buttonGameSpheres);
    fields("levelProgressDisplayTabs", levelProgressDisplayTabs)("inGameNotificationLabel", inGameNotificationLabel);
    fields("inGameNotificationHardLevel", inGameNotificationHardLevel);
    fields("buttonSkipActivateDrone", buttonSkipActivateDrone)("screenHelpBubble", screenHelpBubble);
    fields("screenPause", screenPause)("screenNoSpheres", screenNoSpheres);
    fields("vignetteNotification", vignetteNotification);
}

}  // namespace Vessa
