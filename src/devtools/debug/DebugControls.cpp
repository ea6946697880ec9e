/*
 * Runs the debug menu, which opens by a button or by a series of taps in set zones. `Create` ties
 * the menu to the shared data and the state machine and makes it the run's instance. Each frame
 * `Update` applies the hiding of the interface, counts the taps and shows or hides the respawner,
 * while `OnGui` draws the open panel or the menu's own pages. Some choices are only noted as flags
 * and take effect later, such as a reload of the menu state, which waits until the menu is
 * toggled.
 */
#include "devtools/debug/DebugControls.h"

#include "devtools/debug/DebugRespawner.h"
#include "devtools/debug/DebugTestsPanel.h"
#include "devtools/debug/DebugTexts.h"
#include "devtools/debug/DebugWorldsPanel.h"
#include "devtools/debug/SkyboxBenchmark.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/run/StateGameBase.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/labels/PlayerNameSphereDisplay.h"
#include "gameplay/level/LevelManager.h"
#include "progress/economy/Economy.h"
#include "services/ads/AdController.h"
#include "services/ads/AdControllerDebugger.h"
#include "services/publisher/HvCrossPromoInstance.h"
#include "ui/framework/Overlay.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr int gestureTaps = 20;
constexpr float openedByGestureAlpha = 0.9f;
constexpr float buttonHeightShare = 0.045f;  // of the screen's height
constexpr float fontShare = 0.02f;           // of the screen's height

struct TheMenuOfThisRun {
    Ref<DebugControls> menu;
};

Ref<DebugControls>& TheMenu() {
    return PerRun<TheMenuOfThisRun>().menu;
}

}  // namespace

REGISTER_COMPONENT(DebugControls);

DebugControls::DebugControls() = default;
// Defined here because destroying the panels needs their complete types, which this file includes.
DebugControls::~DebugControls() = default;

// The panel is made on first use. Code that only asks whether it is open tests the pointer
// instead, so that asking does not create it.
DebugWorldsPanel& DebugControls::WorldsPanel() {
    if (!worldsPanel) worldsPanel = std::make_unique<DebugWorldsPanel>(*this);
    return *worldsPanel;
}

DebugTestsPanel& DebugControls::TestsPanel() {
    if (!testsPanel) testsPanel = std::make_unique<DebugTestsPanel>(*this);
    return *testsPanel;
}

SkyboxBenchmark& DebugControls::Benchmark() {
    return Object().GetOrAddComponent<SkyboxBenchmark>();
}

DebugControls& DebugControls::Create(SharedData& shared, TelvaneX::StateMachine& states,
                                     Ref<DebugRespawner> respawner) {
    SceneObject& object = SceneObject::Create("DEBUG Controls");
    object.GetTransform().SetAsFirstSibling();
    DebugControls& menu = object.AddComponent<DebugControls>();
    // In the editor the "Show" button is drawn all the time; elsewhere the menu stays invisible
    // until the gesture.
    menu.useSecretGestureForMenu = !Application::Current().isEditor;
    menu.shared = shared;
    menu.stateMachine = &states;
    menu.economy = shared.economy;
    menu.debugRespawner = std::move(respawner);
    // The parameter has been moved from, so the member is used.
    if (menu.debugRespawner) menu.debugRespawner->SetSharedData(shared);
    TheMenu() = menu;
    return menu;
}

Ref<DebugControls> DebugControls::Instance() {
    return TheMenu();
}

void DebugControls::Start() {
    if (quitOnReload) Application::Quit();
    Telvane::AdController::debugYESADS = UserPrefs::GetBool(ppKeyYesAds, false);
    isCheater = UserPrefs::GetBool(ppKeyCheater, false);
    consecutiveValidTapsNeeded = gestureTaps;
}

void DebugControls::Update() {
    ApplyUIHiding();
    if (useSecretGestureForMenu && !showMenu) CheckSectretGesture();
    if (debugRespawner) {
        // While a panel is open, `OnGui` returns before it reaches `CheckShowDebugRespawner`, and
        // `showDebugRespawner` keeps its last value. The panels therefore have to be tested here
        // as well.
        const bool worldsOpen = worldsPanel && worldsPanel->IsOpen;
        debugRespawner->Object().SetActive(showMenu && showDebugRespawner && !worldsOpen &&
                                           !(testsPanel && testsPanel->IsOpen));
    }
}

void DebugControls::ApplyUIHiding() {
    if (!shared || !shared->ui) return;
    SceneObject& ui = shared->ui->Object();
    // `uiHidden` is what was last applied, so objects are switched only when the wish changes, and
    // other code can show or hide them in between. Without an interface the method has already
    // returned, and the wish stays pending.
    if (hide_All_UI == uiHidden) return;
    uiHidden = hide_All_UI;
    ui.SetActive(!hide_All_UI);
    // Only the names that the hiding took away come back: those that a race's finish had put away stay so.
    if (hide_All_UI) {
        hiddenNameLabels.clear();
        for (const Ref<PlayerNameSphereDisplay>& label : Scene::FindComponents<PlayerNameSphereDisplay>()) {
            label->Object().SetActive(false);
            hiddenNameLabels.emplace_back(label->Object());
        }
    } else {
        // The exchange empties the list before the walk, so the next hiding starts from nothing.
        // Labels that are gone by now are skipped.
        for (const Ref<SceneObject>& label : std::exchange(hiddenNameLabels, {}))
            if (label) label->SetActive(true);
    }
    // The ball that the finish screen shows is drawn by a camera of its own, over the interface.
    if (shared->gameplay) {
        if (const Ref<Camera> finalCamera = shared->gameplay->GetFinalCamera()) {
            finalCamera->Object().SetActive(!hide_All_UI);
        }
    }
}

// A tap counts when it begins and ends inside the zone for the present count; a miss at either end
// starts the series again at 0. Frames with no touch or with several are passed over and leave the
// count as it is.
void DebugControls::CheckSectretGesture() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 1) return;
    const Touch& touch = touches[0];
    const Vector2 screen = Screen::Size();
    if (touch.phase == TouchPhase::Began) {
        clickStartedInTheZone = DebugTexts::IsTapPositionInTheZone(touch.position, screen, consecutiveValidTaps);
        if (!clickStartedInTheZone) consecutiveValidTaps = 0;
        return;
    }
    if (touch.phase != TouchPhase::Ended || !clickStartedInTheZone) return;
    if (!DebugTexts::IsTapPositionInTheZone(touch.position, screen, consecutiveValidTaps)) {
        consecutiveValidTaps = 0;
        return;
    }
    // With 20 taps needed, the nineteenth valid one returns here and the twentieth opens the menu.
    if (++consecutiveValidTaps < consecutiveValidTapsNeeded) return;
    consecutiveValidTaps = 0;
    showMenu = true;
    // Drops a reload noted earlier, so that closing the menu does not carry it out.
    reloadStateMenu = false;
    SetOverlayAlpha(openedByGestureAlpha);
    if (shared && shared->eventAnalytics) shared->eventAnalytics->LogGameFeature("DebugMenu", "Open");
    // The mark is stored, so `Start` finds it again in later runs. `Open` and the "Show" button do
    // not set it.
    isCheater = true;
    UserPrefs::SetBool(ppKeyCheater, true);
}

// The order is that of drawing in `OnGui`: an open panel goes before the menu's own pages, and
// worlds before tests.
DebugControls::Page DebugControls::OpenPage() const {
    if (!showMenu) return Page::Closed;
    if (worldsPanel && worldsPanel->IsOpen) return Page::Worlds;
    if (testsPanel && testsPanel->IsOpen) return Page::Tests;
    return showHLMenu ? Page::RemoteValues : Page::Main;
}

void DebugControls::Open(bool showRemoteValues) {
    showMenu = true;
    showHLMenu = showRemoteValues;
    SetOverlayAlpha(openedByGestureAlpha);
}

void DebugControls::OnGui() {
    if (!economy) return;
    const float height = static_cast<float>(Screen::Height());
    // On a screen 1920 high the share gives 38.4, which is cut to 38.
    Gui::SetFontSize(std::floor(height * fontShare));
    if (showMenu && worldsPanel && worldsPanel->IsOpen) return worldsPanel->Draw();
    if (showMenu && testsPanel && testsPanel->IsOpen) return testsPanel->Draw();
    if (!useSecretGestureForMenu || showMenu) DrawMenuButtons();
}

void DebugControls::DrawMenuButtons() {
    const Vector2 screen = Screen::Size();
    // Taken anew at each draw, so the sizes follow a change of the screen. At a height of 1000 a
    // button is 45 high, and the "Show" button 90 wide.
    standardButtonHeight = buttonHeightShare * screen.y;
    standardButtonWidth = 0.5f * screen.x;
    const float b = standardButtonHeight;
    // The ad dashboard lies over the menu while it is open, and closes by itself first.
    if (showMenu && Telvane::AdControllerDebugger::Visible) return;
    if (Gui::Button({screen.x - 2 * b, 0, 2 * b, b}, showMenu ? "Hide" : "Show")) ToggleShown();
    if (showMenu) CheckShowDebugRespawner();
    if ((showMenu || showHLMenu) && HvCrossPromoInstance::IsActive()) HvCrossPromoInstance::SetActive(false);
    // `showMenu` is read again because the button above may just have changed it: after "Hide"
    // nothing more is drawn in this pass.
    if (!showMenu) return;
    if (showHLMenu) return DrawHLMenu();
    DrawMainPage();
}

void DebugControls::ToggleShown() {
    showHLMenu = false;
    showAdTestMenu = false;
    showMenu = !showMenu;
    if (worldsPanel) worldsPanel->Hide();
    if (testsPanel) testsPanel->Hide();
    allWorldsPressCount = 0;
    if (showMenu) {
        SetOverlayAlpha(openedByButtonAlpha);
    } else {
        HideOverlay();
    }
    // During a level run the reload is skipped, and the flag is cleared all the same, so it does
    // not come due after the run.
    if (reloadStateMenu && !IsInLevelRun()) ReloadStateMenu();
    reloadStateMenu = false;
}

void DebugControls::CheckShowDebugRespawner() {
    showDebugRespawner = IsInLevelRun() && !showHLMenu;
}

bool DebugControls::IsInLevelRun() const {
    // Any state derived from `StateGameBase` counts as a run. The cast gives null for a null
    // state, so having no current state counts as none.
    return stateMachine && dynamic_cast<const StateGameBase*>(stateMachine->CurrentState()) != nullptr;
}

void DebugControls::SetOverlayAlpha(float alpha) {
    if (shared && shared->ui && shared->ui->overlay) shared->ui->overlay->Show(Color::black.WithAlpha(alpha));
}

void DebugControls::HideOverlay() {
    if (shared && shared->ui && shared->ui->overlay) shared->ui->overlay->Hide();
}

void DebugControls::OpenWorldsMenu() {
    allWorldsPressCount = 0;
    if (testsPanel) testsPanel->Hide();
    WorldsPanel().Open();
}

void DebugControls::OpenTestsMenu() {
    // Each of the two panels hides the other before it opens. If both were open, drawing would
    // pick the worlds panel and this one would stay unseen.
    if (worldsPanel) worldsPanel->Hide();
    TestsPanel().Open();
}

// The window runs from one press to the next, not from the first press of the series, and a press
// that comes too late counts as the first of a new one. Unscaled time keeps this working while
// game time is slowed or stopped.
void DebugControls::RegisterAllWorldsPress() {
    const float now = Time::UnscaledNow();
    if (allWorldsPressCount > 0 && now - allWorldsLastPressTime > AllWorldsPressWindow) {
        allWorldsLastPressTime = now;
        allWorldsPressCount = 1;
        return;
    }
    allWorldsLastPressTime = now;
    if (++allWorldsPressCount >= AllWorldsPressesNeeded) OpenWorldsMenu();
}

// The change of state is left to `OnLevelsLoaded`, which is handed over as the callback of the
// loading. `economy` must be set, as it is on the way through `OnGui`.
void DebugControls::ReloadStateMenu() {
    if (!shared || !shared->levelManager) return;
    shared->levelManager->UnloadAllLevels();
    shared->levelManager->SetCurrentLevelID(economy->GetLastUnlockedLevel());
    shared->levelManager->LoadLevels({*this, &DebugControls::OnLevelsLoaded});
}

// The menu state is entered whether or not the levels were loaded.
void DebugControls::OnLevelsLoaded(bool /*loaded*/) {
    if (stateMachine) stateMachine->ChangeState<StateMenu>(true);
    StopReloadStateMenuDelayed();
}

void DebugControls::ResetProgress() {
    for (const char* key : progressKeys) UserPrefs::DeleteKey(key);
    UserPrefs::Save();
}

void DebugControls::ResetProgressAndReload() {
    Log::Info("^^^^^^^^^^^^^^^ RESET PROGRESSION ^^^^^^^^^^^^^^^");
    ResetProgress();
    // This has to follow the deletion, as an earlier `Init` could still find the old keys.
    if (shared && shared->worldsManager) economy->Init(shared->worldsManager);
    quitOnReload = true;
    // The game starts over from its first scene, so that nothing of the old progress is written back on the way out;
    // the new menu's first frame then quits.
    Scene::Replace(Scene::ActiveName());
}

void DebugControls::SwitchCurrentPowerUp() {
    if (!shared || !shared->gameplay) return;
    const Ref<Shared::VessaTarget> target = shared->gameplay->GetVessaTarget();
    const Shared::PhysicsMode mode = target ? target->currentPhysicsMode : Shared::PhysicsMode::normal;
    using enum Shared::PhysicsMode;
    // The modes go round from normal to jetpack to jump and back to normal. Any other mode leads
    // to normal, and a missing target counts as normal, so it leads to the jetpack.
    shared->gameplay->SetPhysicsMode(mode == normal ? jetpack : mode == jetpack ? jump : normal);
}

}  // namespace Vessa
