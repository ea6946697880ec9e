/*
 * Declares the component for the shops canvas, whose item set holds just the reference to the
 * canvas itself.
 */
#pragma once

#include "flow/hub/canvases/UIPropsCanvas.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Vessa {

/// The collections.
struct CanvasShopsItems {
    void DescribeItems(Engine::Fields& fields);

    Engine::Ref<Engine::Canvas> canvasShops;
};

class UIPropsCanvasShops final : public UIPropsCanvas<CanvasShopsItems> {};

}  // namespace Vessa
