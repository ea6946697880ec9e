#pragma once

#include "flow/hub/canvases/UIPropsCanvas.h"

namespace Engine {
class Canvas;
}  // namespace Engine

class BlackScreen;
class Overlay;
class UIItemContainer;

namespace Vessa {

class ScreenNoInternetLock;
class UISlotMachine;

/// What lies over everything else.
struct CanvasOnTopItems {
    void DescribeItems(Engine::Fields& fields);

    Engine::Ref<Engine::Canvas> canvasOnTop;
    Engine::Ref<BlackScreen> blackScreen;
    Engine::Ref<Engine::SceneObject> loadingText;
    Engine::Ref<Engine::SceneObject> loadingDots;
    Engine::Ref<Engine::SceneObject> lockScreenImage;
    Engine::Ref<Overlay> overlay;
    Engine::Ref<UIItemContainer> genericScreenContainerCanvasOnTop;
    /// Over everything while the device is offline, for what needs a connection.
    Engine::Ref<ScreenNoInternetLock> screenNoInternetLock;
    /// The slot machine's spin, over the run's HUD.
    Engine::Ref<UISlotMachine> uiSlotMachine;
};

class UIPropsCanvasOnTop final : public UIPropsCanvas<CanvasOnTopItems> {};

}  // namespace Vessa
