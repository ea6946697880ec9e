/*
 * Names the items of the topmost canvas for the engine: the component's Describe forwards to
 * DescribeItems, which pairs each reference with a key spelled like its member.
 */
#include "flow/hub/canvases/UIPropsCanvasOnTop.h"

#include "engine/canvas/Canvas.h"
#include "flow/home/ScreenNoInternetLock.h"
#include "flow/rewards/UISlotMachine.h"
#include "ui/framework/BlackScreen.h"
#include "ui/framework/Overlay.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {

REGISTER_COMPONENT(UIPropsCanvasOnTop);

void CanvasOnTopItems::DescribeItems(Engine::Fields& fields) {
    fields("canvasOnTop", canvasOnTop);
    fields("blackScreen", blackScreen);
    // The two loading items and the lock image are bare scene objects, with no component type.
    fields("loadingText", loadingText);
    fields("loadingDots", loadingDots);
    fields("lockScreenImage", lockScreenImage);
    fields("overlay", overlay);
    fields("genericScreenContainerCanvasOnTop", genericScreenContainerCanvasOnTop);
    fields("screenNoInternetLock", screenNoInternetLock);
    fields("uiSlotMachine", uiSlotMachine);
}

}  // namespace Vessa
