/*
 * Lets a tester browse worlds and see their sky or level theme on the home screen at once. A
 * choice passes through SelectDebugWorld, which checks the assets, stores the forced id in the
 * shared worlds manager and then asks ApplyWorldToMenu to show it; elsewhere than the home screen
 * only the id is stored. The saved world is read but not changed, and serves as side A of the
 * skybox benchmark, with the forced one as side B. Draw fills the list of ids before anything
 * indexes it, and gives way to the benchmark's own display while that runs.
 */
#include "devtools/debug/DebugWorldsPanel.h"

#include "devtools/debug/DebugControls.h"
#include "devtools/debug/SkyboxBenchmark.h"
#include "engine/core/Enum.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"
#include "flow/home/StateMenu.h"
#include "flow/hub/SharedData.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/sky/SkySettings.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/LevelManager.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/ads/AdControllerDebugger.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr float panelTop = 0.42f;  // of the screen's height: the home screen stays in sight above
constexpr float halfTextureBelow = 0.75f;

std::string Switch(bool on, std::string_view caption) {
    return fmt::format("{} {}", on ? "[x]" : "[ ]", caption);
}

}  // namespace

DebugWorldsPanel::DebugWorldsPanel(DebugControls& owner) : controls(owner) {}

void DebugWorldsPanel::Open() {
    IsOpen = true;
    controls.showHLMenu = false;
    worldsStatus.clear();
    Telvane::AdControllerDebugger::Visible = false;
    controls.SetOverlayAlpha(0.0f);
}

void DebugWorldsPanel::Close() {
    IsOpen = false;
    controls.SetOverlayAlpha(DebugControls::openedByButtonAlpha);
}

// Built on the first call and kept. The worlds of the progression come first and in their order,
// so an index below worldProgressionCount is also the index of that world's user data; extras are
// appended only if the progression lacks them.
const std::vector<std::string>& DebugWorldsPanel::WorldIDs() {
    if (!worldIDs.empty()) return worldIDs;
    for (const WorldName world : WorldsCollectionSettings::worldProgression) worldIDs.emplace_back(EnumName(world));
    worldProgressionCount = static_cast<int>(worldIDs.size());
    for (const char* extra : extraDebugWorlds) {
        if (std::ranges::find(worldIDs, extra) == worldIDs.end()) worldIDs.emplace_back(extra);
    }
    return worldIDs;
}

// The forced id lives in the worlds manager, not in the panel. Without shared data or a manager
// this reads as empty, the same as no forced world, and SetForcedWorld does nothing.
std::string DebugWorldsPanel::ForcedWorld() const {
    const SharedData* shared = controls.Shared();
    return shared && shared->worldsManager ? shared->worldsManager->debugForcedWorldID : "";
}

void DebugWorldsPanel::SetForcedWorld(const std::string& id) {
    SharedData* shared = controls.Shared();
    if (shared && shared->worldsManager) shared->worldsManager->debugForcedWorldID = id;
}

std::string DebugWorldsPanel::SavedWorld() const {
    const SharedData* shared = controls.Shared();
    return shared && shared->worldsManager ? std::string(EnumName(shared->worldsManager->GetCurrentWorldName())) : "";
}

// Reports the first asset that fails to load, the environment before the theme. The theme's name
// comes from Economy, as it need not equal the world's id.
std::optional<std::string> DebugWorldsPanel::GetWorldError(const std::string& id) {
    if (!ResourceHandler::LoadEnvironment(id)) return "Environment_" + id + " not in Resources";
    const std::string theme = Economy::GetThemeNameForWorld(id);
    if (!ResourceHandler::LoadLevelTheme(theme)) return "LevelTheme_" + theme + " not in Resources";
    return std::nullopt;
}

// Searches the list as it stands without building it, so WorldIDs must have run first; with an
// empty list or an id not in it the result is -1. A forced world takes precedence over the saved
// one.
int DebugWorldsPanel::GetActiveWorldIndex() const {
    const std::string forced = ForcedWorld();
    const std::string active = forced.empty() ? SavedWorld() : forced;
    const auto found = std::ranges::find(worldIDs, active);
    return found == worldIDs.end() ? -1 : static_cast<int>(found - worldIDs.begin());
}

bool DebugWorldsPanel::IsInStateMenu() const {
    const TelvaneX::StateMachine* states = controls.States();
    return states && states->CurrentStateIs<StateMenu>();
}

// Expects at least one box to be checked: with neither it would answer "theme", so each caller
// here handles that case before asking.
std::string DebugWorldsPanel::AppliedPartsText() const {
    if (applySkybox && applyTheme) return "skybox+theme";
    return applySkybox ? "skybox" : "theme";
}

// A world that can't load leaves the previously forced one in place. One that loads is forced even
// if nothing is checked or the home screen is not showing; the status tells which of these
// happened.
void DebugWorldsPanel::SelectDebugWorld(const std::string& id) {
    if (const auto error = GetWorldError(id)) {
        worldsStatus = *error;
        return;
    }
    SetForcedWorld(id);
    if (!applySkybox && !applyTheme) {
        worldsStatus = "Selected " + id + " - nothing applied (skybox and theme unchecked)";
    } else if (ApplyWorldToMenu(id)) {
        worldsStatus = "Applied " + id + " (" + AppliedPartsText() + ")";
    } else {
        worldsStatus = id + " set - applies on next menu/race";
    }
}

void DebugWorldsPanel::UseSavedWorld() {
    // Cleared even if the saved world can't be shown now, so that the manager no longer holds a
    // forced id.
    SetForcedWorld("");
    const std::string id = SavedWorld();
    if (!applySkybox && !applyTheme) {
        worldsStatus = "Using saved world " + id + " - nothing applied (skybox and theme unchecked)";
    } else if (ApplyWorldToMenu(id)) {
        worldsStatus = "Using saved world " + id + " (" + AppliedPartsText() + ")";
    } else {
        worldsStatus = "Saved world " + id + " - applies on next menu/race";
    }
}

// True means that the request was met on the home screen, which includes a request for neither
// part: that changes nothing. The benchmark calls this form directly to pass the parts chosen at
// its start rather than the current boxes.
bool DebugWorldsPanel::ApplyWorldToMenu(const std::string& id, bool environment, bool theme) {
    SharedData* shared = controls.Shared();
    if (!shared || !IsInStateMenu()) return false;
    const Asset<Environment> sky = environment ? ResourceHandler::LoadEnvironment(id) : nullptr;
    const Asset<LevelTheme> look = theme ? ResourceHandler::LoadLevelTheme(Economy::GetThemeNameForWorld(id)) : nullptr;
    // Both assets are loaded and tested before either is applied, so a world with a sky but no
    // theme does not leave the menu half changed.
    if ((environment && !sky) || (theme && !look)) return false;
    if (environment) {
        EnvironmentSetter& setter = EnvironmentSetter::instance();
        setter.SetUpEnvironment(id);
        // The effects are tied to the ball and the camera, which come from the gameplay; without
        // one the sky is still set up.
        if (shared->gameplay) {
            setter.RefreshEnvironmentFX(shared->gameplay->GetVessaTarget(),
                                        shared->gameplay->GetCameraOperator()->theCamera);
        }
    }
    if (theme && shared->levelManager) shared->levelManager->SetLevelsTheme(look);
    return true;
}

// Keeps the order of the ids that load and names the dropped ones in the status, whether or not
// the order is accepted.
std::optional<std::vector<std::string>> DebugWorldsPanel::BuildPortalRunOrder(std::string& status) {
    std::vector<std::string> loading;
    std::vector<std::string> failing;
    for (const char* id : testPortalRunOrder) (GetWorldError(id) ? failing : loading).emplace_back(id);
    const std::string dropped =
        failing.empty() ? "" : fmt::format(" (dropped, can't load: {})", fmt::join(failing, ", "));
    if (loading.size() < 2) {
        status = "Portal Run order refused: fewer than 2 worlds load" + dropped;
        return std::nullopt;
    }
    // The order is checked as a ring, the last world against the first. If Default alone failed to
    // load, eight ids would remain, starting and ending with City: at i = 7 the next index is 8 %
    // 8 = 0, so the order is refused.
    for (std::size_t i = 0; i < loading.size(); ++i) {
        if (loading[i] == loading[(i + 1) % loading.size()]) {
            status = "Portal Run order refused: " + loading[i] + " would neighbour itself" + dropped;
            return std::nullopt;
        }
    }
    status = fmt::format("Portal Run uses: {}{}", fmt::join(loading, ", "), dropped);
    return loading;
}

std::string DebugWorldsPanel::GetBenchmarkButtonLabel(const std::string& saved) const {
    const std::string forced = ForcedWorld();
    const std::string parts = !applySkybox && !applyTheme ? "nothing checked" : AppliedPartsText();
    return fmt::format("Skybox Benchmark: A={} vs B={} ({})", saved, forced.empty() ? "(pick in list)" : forced, parts);
}

// The conditions are tested in turn and the first unmet one becomes the status, so the asset check
// runs only for two different worlds with something to switch. The callback later replaces the
// status with the outcome of the run.
void DebugWorldsPanel::StartSkyboxBenchmark() {
    SkyboxBenchmark& benchmark = controls.Benchmark();
    if (benchmark.IsRunning()) return;
    const std::string a = SavedWorld();
    const std::string b = ForcedWorld();
    if (!IsInStateMenu()) {
        worldsStatus = "Benchmark: home menu only";
    } else if (!applySkybox && !applyTheme) {
        worldsStatus = "Check skybox and/or theme first";
    } else if (b.empty()) {
        worldsStatus = "Pick B in the Worlds panel first";
    } else if (a == b) {
        worldsStatus = "A and B are both " + a + " - pick a different B";
    } else if (const auto error = GetWorldError(a) ? GetWorldError(a) : GetWorldError(b)) {
        worldsStatus = *error;
    } else {
        SharedData* shared = controls.Shared();
        const Ref<CameraOperator> camera = shared && shared->gameplay ? shared->gameplay->GetCameraOperator() : nullptr;
        const bool started = benchmark.Run(*this, camera, a, b, applySkybox, applyTheme,
                                           {controls, [this](const std::string& text) { worldsStatus = text; }});
        // No note of missing profiler data follows: the profiler here only tags frames in every build, so there are
        // never counters for a build to lack (see SkyboxBenchmark.cpp), and the run's own screen covers this line.
        worldsStatus = started ? "Benchmark running (A=" + a + ", B=" + b + ")" : "Benchmark could not start";
    }
}

void DebugWorldsPanel::Draw() {
    SkyboxBenchmark& benchmark = controls.Benchmark();
    // The panel's window is not drawn during a run, so its boxes and world buttons can't interfere
    // with the measurement.
    if (benchmark.IsRunning()) return benchmark.DrawRunningGUI();
    const Vector2 screen = Screen::Size();
    const float side = std::min(screen.x, screen.y);
    const float font = std::clamp(std::round(side * 0.032f), 16.0f, 42.0f);
    const float c = std::clamp(font * 2.1f, 36.0f, 90.0f);
    const float margin = std::clamp(side * 0.03f, 10.0f, 40.0f);
    Gui::SetFontSize(font);
    const Rect area{margin, screen.y * panelTop, screen.x - 2 * margin, screen.y * (1 - panelTop) - margin};
    const std::string forced = ForcedWorld();
    const std::string saved = SavedWorld();
    Gui::Window(area, "Worlds", [&] {
        Gui::Label(fmt::format("Active: {} | Saved: {}", forced.empty() ? "-" : forced, saved));
        // This call must come before the index lookup and the buttons, because they read worldIDs
        // directly.
        const int count = static_cast<int>(WorldIDs().size());
        const int active = GetActiveWorldIndex();
        Gui::Row(4, [&] {
            // Adding count before the remainder keeps the index from going negative: from 0 of 8
            // worlds, (0 + 7) % 8 = 7, the last one. If the active world is not in the list,
            // either arrow picks the first.
            if (Gui::Button("<", {1.2f * c, c}))
                SelectDebugWorld(worldIDs[active < 0 ? 0 : (active + count - 1) % count]);
            if (Gui::Button(">", {1.2f * c, c})) SelectDebugWorld(worldIDs[active < 0 ? 0 : (active + 1) % count]);
            if (Gui::Button("Use Saved", {0, c})) UseSavedWorld();
            if (Gui::Button("Close", {2 * c, c})) Close();
        });
        Gui::Row(2, [&] {
            applySkybox = Gui::Toggle(applySkybox, Switch(applySkybox, "skybox"), {0, c});
            applyTheme = Gui::Toggle(applyTheme, Switch(applyTheme, "theme"), {0, c});
        });
        DrawSwitches();
        if (IsInStateMenu()) {
            if (Gui::Button(GetBenchmarkButtonLabel(saved), {0, c})) StartSkyboxBenchmark();
        } else {
            Gui::Label("Benchmark: home menu only");
        }
        Gui::Label(worldsStatus);
        // The engine's GUI scrolls a window as a whole, by a drag or the wheel, and has no list with a scrollbar of its
        // own: the worlds scroll with the panel.
        for (int i = 0; i < count; ++i) {
            const std::string& id = worldIDs[static_cast<std::size_t>(i)];
            // Only worlds of the progression are looked up, because the extras after them have no
            // matching index in the user data. The mark changes the caption alone; a locked world
            // can still be selected.
            const bool locked = i < worldProgressionCount && controls.Shared() && controls.Shared()->worldsManager &&
                                !controls.Shared()->worldsManager->GetWorldUserData(i).isUnlocked;
            const std::string caption = id + (i == active ? "  [ACTIVE]" : "") + (locked ? "  (locked)" : "");
            if (Gui::Button(caption, {0, c})) SelectDebugWorld(id);
        }
    });
}

void DebugWorldsPanel::DrawSwitches() {
    // Repeats the button height of Draw but leaves out the font's own limits. A shorter side of
    // 1000 pixels gives 32 * 2.1 = 67.2 in both.
    const float c = std::clamp(std::round(std::min(Screen::Size().x, Screen::Size().y) * 0.032f) * 2.1f, 36.0f, 90.0f);
    Gui::Row(2, [&] {
        const bool ordered = portalRunOrder.has_value();
        if (Gui::Toggle(ordered, Switch(ordered, "portal run test order"), {0, c}) != ordered) {
            if (ordered) {
                portalRunOrder.reset();
                worldsStatus = "Portal Run uses the normal world order";
            } else {
                // A refused order comes back empty, so the toggle stays off and the status holds
                // the reason.
                portalRunOrder = BuildPortalRunOrder(worldsStatus);
            }
        }
        const bool fixed =
            Gui::Toggle(portalRunFixedSeed, Switch(portalRunFixedSeed, "portal run fixed levels"), {0, c});
        if (fixed != portalRunFixedSeed) {
            portalRunFixedSeed = fixed;
            worldsStatus = fixed ? "Portal Run builds the same levels every run" : "Portal Run levels change every run";
        }
    });
    Gui::Row(2, [&] {
        const bool legacy = SkySettings::LegacyPortalCameras;
        if (Gui::Toggle(legacy, Switch(legacy, "legacy skies (old cameras)"), {0, c}) != legacy) {
            SkySettings::LegacyPortalCameras = !legacy;
            // The flag alone is not enough here: the skies already set up are refreshed so that
            // the change shows at once.
            EnvironmentSetter::instance().RefreshSkies();
        }
        // The scale is read as a two-way switch: anything below 0.75 counts as half, and a press
        // then goes to 1.0, otherwise to 0.5.
        const bool half = SkySettings::PortalTextureScale < halfTextureBelow;
        if (Gui::Toggle(half, Switch(half, "portal tex 0.5"), {0, c}) != half) {
            SkySettings::PortalTextureScale = half ? 1.0f : 0.5f;
        }
    });
    Gui::Row(2, [&] {
        const bool in3D = SkySettings::Allow3DPortals;
        if (Gui::Toggle(in3D, Switch(in3D, "portal 3D"), {0, c}) != in3D) {
            SkySettings::Allow3DPortals = !in3D;
            // The local still has the value from before the press, hence the negation.
            worldsStatus = !in3D ? "Portals use 3D skies" : "Portals use flat skies";
        }
        // Finds the step that matches the current scale within a relative tolerance, since the
        // value is a float that comes back from the settings. If none matches, the button shows 1x
        // and a press sets 1.5; from 3.0 the remainder leads back to 1.0.
        std::size_t current = 0;
        for (std::size_t i = 0; i < WaveScales.size(); ++i) {
            if (std::abs(WaveScales[i] - SkySettings::PortalWaveScale()) <= 1e-6f * WaveScales[i]) current = i;
        }
        if (Gui::Button(WaveScaleLabels[current], {0, c})) {
            SkySettings::SetPortalWaveScale(WaveScales[(current + 1) % WaveScales.size()]);
        }
    });
}

}  // namespace Vessa
