#pragma once

#include "flow/hub/canvases/UIPropsCanvas.h"

namespace Engine {
class Canvas;
}  // namespace Engine

class Overlay;

namespace Vessa {

class ButtonSkip;
class CoinsDisplay;
class InGameNotificationHardLevel;
class InGameNotificationLabel;
class InGameSpheres;
class LevelProgressDisplay;
class LevelsGroupDisplay;
class ScreenHelpBubble;
class ScreenNoSpheres;
class ScreenPause;
class UIButton;
class VignetteNotification;

/// What is shown during a run.
struct CanvasMainItems {
    void DescribeItems(Engine::Fields& fields);

    Engine::Ref<Engine::Canvas> canvasMain;
    Engine::Ref<Overlay> underlay;
    /// Home's Play button.
    Engine::Ref<UIButton> buttonStart;
    Engine::Ref<LevelsGroupDisplay> levelsGroupDisplay;
    Engine::Ref<CoinsDisplay> levelCoinsDisplay;
    Engine::Ref<CoinsDisplay> levelWorldTokensDisplay;

    // The run's heads-up display and its dialogs.
    Engine::Ref<UIButton> buttonGamePause;
    Engine::Ref<InGameSpheres> buttonGameSpheres;
    Engine::Ref<LevelProgressDisplay> levelProgressDisplayTabs;
    Engine::Ref<InGameNotificationLabel> inGameNotificationLabel;
    Engine::Ref<InGameNotificationHardLevel> inGameNotificationHardLevel;
    Engine::Ref<ButtonSkip> buttonSkipActivateDrone;
    Engine::Ref<ScreenHelpBubble> screenHelpBubble;
    Engine::Ref<ScreenPause> screenPause;
    Engine::Ref<ScreenNoSpheres> screenNoSpheres;
    /// The flash of a timed run's last seconds.
    Engine::Ref<VignetteNotification> vignetteNotification;
};

class UIPropsCanvasMain final : public UIPropsCanvas<CanvasMainItems> {};

}  // namespace Vessa
