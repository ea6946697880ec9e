/*
 * Names the shops canvas for the engine; the set holds no other item.
 */
#include "flow/hub/canvases/UIPropsCanvasShops.h"

#include "engine/canvas/Canvas.h"

namespace Vessa {

REGISTER_COMPONENT(UIPropsCanvasShops);

void CanvasShopsItems::DescribeItems(Engine::Fields& fields) {
    fields("canvasShops", canvasShops);
}

}  // namespace Vessa
