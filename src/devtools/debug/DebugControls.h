#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "flow/hub/DebugFlags.h"

namespace TelvaneX {
class StateMachine;
}

namespace Vessa {

class DebugRespawner;
class DebugTestsPanel;
class DebugWorldsPanel;
class Economy;
class SharedData;
class SkyboxBenchmark;

/// The debug menu of the released game, drawn with the developers' GUI over everything. Twenty taps open it: two in the
/// top right-hand corner, then eighteen in the top middle. Opening it so marks the installation for good, and from
/// then on finished levels no longer reach the leaderboard. In the editor its Show/Hide button is always there.
class DebugControls final : public Engine::Component, public DebugFlags {
public:
    enum class Page { Closed, Main, RemoteValues, Worlds, Tests };

    static constexpr std::string_view ppKeyCheater = "useddebugmenu";
    static constexpr std::string_view ppKeyYesAds = "yesads";
    static constexpr int AllWorldsPressesNeeded = 5;
    static constexpr float AllWorldsPressWindow = 2.0f;  // unscaled seconds between two presses
    static constexpr float openedByButtonAlpha = 0.95f;

    /// The keys of a player's progress, which "RESET PROGRESS" deletes. Every other key stays.
    static constexpr std::array progressKeys{
        "UserInventory",         "M3Data",        "PachinkoData", "STORED_SESSIONMANAGER_DATA",
        "STORED_ADMANAGER_DATA", "MISSIONS_DATA", "WDSCOLL_DATA", "rcVer"};

    /// Made when loading finishes, placed first among the root objects.
    static DebugControls& Create(SharedData& shared, TelvaneX::StateMachine& states,
                                 Engine::Ref<DebugRespawner> respawner);
    /// Null while the game has none.
    static Engine::Ref<DebugControls> Instance();

    /// Deletes the progress keys and writes the store to disk.
    static void ResetProgress();
    void ResetProgressAndReload();

    DebugControls();
    ~DebugControls() override;

    [[nodiscard]] Page OpenPage() const;
    /// Made on first use.
    DebugWorldsPanel& WorldsPanel();
    DebugTestsPanel& TestsPanel();
    SkyboxBenchmark& Benchmark();
    /// Null before the menu is handed the hub. The state machine lives and dies with the hub.
    [[nodiscard]] SharedData* Shared() const { return shared.Get(); }
    [[nodiscard]] TelvaneX::StateMachine* States() const { return shared ? stateMachine : nullptr; }
    /// The dimming layer under the menu; 0 leaves the screen clear.
    void SetOverlayAlpha(float alpha);
    [[nodiscard]] bool IsOpen() const { return showMenu; }
    void Open(bool showRemoteValues);
    void CheckSectretGesture();
    void ReloadStateMenu();
    void OpenWorldsMenu();
    void OpenTestsMenu();
    void SwitchCurrentPowerUp();
    void RegisterAllWorldsPress();
    void StartSuperBonus();
    /// Rebuilds the home state after so many seconds of real time, in place of one already waiting.
    void ReloadStateMenuDelayed(float delay);
    void StopReloadStateMenuDelayed();
    /// Once a menu: an interstitial and then a rewarded video, and from then on, after each of the two that did not
    /// fail, the other two in turn, each when one can be shown. Every step is logged.
    void StartAdLoopTest();

    /// Adds a line, stamped with the game time, to the console's text.
    static void LogConsole(std::string_view text);
    static std::string& ConsoleText();
    void DrawConsoleText();
    void DrawSocialData();
    void DrawSessionManager();

    bool showDebugRespawner = true;
    bool showMenu = false;
    bool showHLMenu = false;
    bool showAdTestMenu = false;
    bool reloadStateMenu = false;
    bool useSecretGestureForMenu = true;
    bool hide_All_UI = false;
    int consecutiveValidTapsNeeded = 10;

private:
    void Start() override;
    void Update() override;
    void OnGui() override;

    void ApplyUIHiding();
    void DrawMenuButtons();
    void DrawMainPage();
    void DrawHLMenu();
    void DrawLevelLabel(float buttonHeight);
    void ToggleShown();
    void CheckShowDebugRespawner();
    void HideOverlay();
    void OnLevelsLoaded(bool loaded);
    [[nodiscard]] bool IsInLevelRun() const;

    Engine::Ref<SharedData> shared;
    TelvaneX::StateMachine* stateMachine = nullptr;  // the main controller's, which dies with the hub
    std::unique_ptr<DebugWorldsPanel> worldsPanel;
    std::unique_ptr<DebugTestsPanel> testsPanel;
    Engine::Ref<Economy> economy;
    Engine::Ref<DebugRespawner> debugRespawner;

    Engine::Tween reloadStateMenuDelayed;
    bool adLoopTestStarted = false;
    int allWorldsPressCount = 0;
    float allWorldsLastPressTime = 0;
    bool clickStartedInTheZone = false;
    int consecutiveValidTaps = 0;
    float standardButtonHeight = 0;
    float standardButtonWidth = 0;
    bool uiHidden = false;
    std::vector<Engine::Ref<Engine::SceneObject>> hiddenNameLabels;
};

}  // namespace Vessa
