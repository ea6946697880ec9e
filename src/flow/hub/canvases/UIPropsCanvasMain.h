#pragma once

#include "flow/hub/canvases/UIPropsCanvas.h"

namespace Engine {
class Canvas;
class Text;
}  // namespace Engine

class Overlay;

namespace Vessa {

class ButtonClover;
class ButtonWorldsCollection;
class ButtonRestartLevel;
class ButtonRestartRace;
class ButtonSkip;
class CoinsDisplay;
class GameStartCountdown;
class InGameBanana;
class InGameCoinPotPopup;
class InGameDisplayAirtime;
class InGameDisplayCountdown;
class InGameDisplayPractice;
class InGameNotificationHardLevel;
class InGameNotificationLabel;
class InGameSlotMachinePopup;
class InGameSpheres;
class InGameSpheresInfinite;
class InGameWarningLabel;
class InPickGameCardsPopup;
class LevelProgressDisplay;
class LevelProgressDisplayPortals;
class LevelProgressDisplayRaces;
class LevelProgressDisplayTabs;
class LevelWorldsProgressDisplay;
class LevelsGroupDisplay;
class LivesDisplay;
class ScreenHelpBubble;
class ScreenNoSpheres;
class ScreenPause;
class ScreenRevive;
class UIButton;
class UILifeSphereRenderer;
class UIRoadTripIngamePackPopup;
class UIRoadTripIngameProgress;
class UISeasonIngameContainer;
class UISeasonIngamePackPopupContainer;
class UISkipDrone;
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
    /// The ways out of a game mode's level, which the campaign never shows: the modes' one, and practice's own.
    Engine::Ref<UIButton> buttonGameExit;
    Engine::Ref<Engine::Text> buttonGameExitLabel;
    Engine::Ref<UIButton> buttonGameExitPractice;
    Engine::Ref<Engine::Text> buttonGameExitPracticeLabel;
    Engine::Ref<InGameSpheres> buttonGameSpheres;
    Engine::Ref<InGameSpheresInfinite> buttonGameSpheresInfinite;
    /// The count of spare balls beside the row, with the player's ball drawn into it by its renderer.
    Engine::Ref<LivesDisplay> livesDisplay;
    Engine::Ref<UILifeSphereRenderer> lifeSphereRenderer;
    Engine::Ref<LevelProgressDisplayTabs> levelProgressDisplayTabs;
    Engine::Ref<InGameNotificationLabel> inGameNotificationLabel;
    Engine::Ref<InGameNotificationHardLevel> inGameNotificationHardLevel;
    Engine::Ref<InGameWarningLabel> inGameWarningLabel;
    Engine::Ref<GameStartCountdown> gameStartCountdown;
    /// The plain skip is never offered: every skip calls the drone.
    Engine::Ref<ButtonSkip> buttonSkip;
    Engine::Ref<ButtonSkip> buttonSkipActivateDrone;
    Engine::Ref<UIButton> buttonSkipUseDrone;
    Engine::Ref<UISkipDrone> uiSkipDrone;
    Engine::Ref<ScreenHelpBubble> screenHelpBubble;
    Engine::Ref<ScreenPause> screenPause;
    Engine::Ref<ScreenRevive> screenRevive;
    Engine::Ref<ScreenNoSpheres> screenNoSpheres;
    /// The flash of a timed run's last seconds.
    Engine::Ref<VignetteNotification> vignetteNotification;

    // The claims of the reward stops on the course.
    Engine::Ref<InGameCoinPotPopup> coinPotPopup;
    Engine::Ref<InGameSlotMachinePopup> slotMachinePopup;
    Engine::Ref<InPickGameCardsPopup> pickGameCardsPopup;

    // What the game modes show instead of, or beside, the campaign's bar.
    Engine::Ref<LevelProgressDisplay> levelProgressDisplay;
    Engine::Ref<LevelProgressDisplayPortals> levelProgressDisplayPortals;
    Engine::Ref<LevelProgressDisplayRaces> levelProgressDisplayRaces;
    Engine::Ref<LevelWorldsProgressDisplay> levelWorldsProgressDisplay;
    Engine::Ref<InGameDisplayAirtime> inGameDisplayAirtime;
    Engine::Ref<InGameDisplayCountdown> inGameDisplayCountdown;
    Engine::Ref<InGameDisplayPractice> inGameDisplayPractice;
    Engine::Ref<InGameBanana> inGameBanana;
    Engine::Ref<ButtonRestartLevel> buttonRestartLevel;
    Engine::Ref<ButtonRestartRace> buttonRestartRace;
    /// The lucky clover, filling as leaves are picked up.
    Engine::Ref<ButtonClover> buttonClover;
    /// Where a pack picked up in a level lands.
    Engine::Ref<ButtonWorldsCollection> buttonWorldsCollection;
    /// The season's bar, which collected items fly into, and the card over a season's pack.
    Engine::Ref<UISeasonIngameContainer> uiSeasonIngameContainer;
    Engine::Ref<UISeasonIngamePackPopupContainer> uiSeasonIngamePackPopupContainer;
    /// The road trip's bar in a level, and the card over its pack.
    Engine::Ref<UIRoadTripIngameProgress> roadTripIngameProgress;
    Engine::Ref<UIRoadTripIngamePackPopup> roadTripIngamePackPopup;
};

class UIPropsCanvasMain final : public UIPropsCanvas<CanvasMainItems> {};

}  // namespace Vessa
