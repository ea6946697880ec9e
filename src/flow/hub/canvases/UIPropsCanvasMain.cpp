#include "flow/hub/canvases/UIPropsCanvasMain.h"

#include "engine/canvas/Canvas.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LevelsGroupDisplay.h"
#include "ui/framework/Overlay.h"

namespace Vessa {

REGISTER_COMPONENT(UIPropsCanvasMain);

void CanvasMainItems::DescribeItems(Engine::Fields& fields) {
    fields("canvasMain", canvasMain);
    fields("underlay", underlay);
    fields("levelsGroupDisplay", levelsGroupDisplay);
    fields("levelCoinsDisplay", levelCoinsDisplay);
    fields("levelWorldTokensDisplay", levelWorldTokensDisplay);
}

}  // namespace Vessa
