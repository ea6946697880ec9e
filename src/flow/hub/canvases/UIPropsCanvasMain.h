#pragma once

#include "flow/hub/canvases/UIPropsCanvas.h"

namespace Engine {
class Canvas;
}  // namespace Engine

class Overlay;

namespace Vessa {

class CoinsDisplay;
class LevelsGroupDisplay;

/// What is shown during a run.
struct CanvasMainItems {
    void DescribeItems(Engine::Fields& fields);

    Engine::Ref<Engine::Canvas> canvasMain;
    Engine::Ref<Overlay> underlay;
    Engine::Ref<LevelsGroupDisplay> levelsGroupDisplay;
    Engine::Ref<CoinsDisplay> levelCoinsDisplay;
    Engine::Ref<CoinsDisplay> levelWorldTokensDisplay;
};

class UIPropsCanvasMain final : public UIPropsCanvas<CanvasMainItems> {};

}  // namespace Vessa
