/*
 * Keeps one index into a list of environments and one into a list of themes, and applies both to
 * the scene through UpdateWorld. Panel buttons, named actions and the `goToNextTheme` flag all end
 * in StepSkybox or StepTheme, which move the indices and then call it. With syncing on, moving one
 * index sets the other to match. Nothing is applied until Init has found the level, though steps
 * taken earlier still move the indices.
 */
#include "devtools/WorldsBrowser.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"

namespace {

using namespace Engine;

constexpr Vector2 corner{0.2f, 0.1f};  // of the screen, from its lower left: the tap there hides or shows the panel

/// (index + step) wrapped into a list of `count`; the index as it was for an empty list.
int Stepped(int index, int step, std::size_t count) {
    if (count == 0) return index;
    const int size = static_cast<int>(count);
    return ((index + step) % size + size) % size;
}

}  // namespace

REGISTER_COMPONENT(WorldsBrowser);

void WorldsBrowser::Describe(Fields& fields) {
    fields("environments", environments)("levelThemes", levelThemes);
    fields("syncThemeWithEnvironment", syncThemeWithEnvironment)("currEnvironment", currEnvironment);
    fields("currTheme", currTheme)("goToNextTheme", goToNextTheme)("panelShown", panelShown);
}

void WorldsBrowser::DescribeActions(std::vector<Action>& actions) {
    // Each action holds `this`, so the list must not be run after the component is gone.
    actions.push_back({"OnNextSkybox", [this] { OnNextSkybox(); }});
    actions.push_back({"OnPrevSkybox", [this] { OnPrevSkybox(); }});
    actions.push_back({"OnNextTheme", [this] { OnNextTheme(); }});
    actions.push_back({"OnPrevTheme", [this] { OnPrevTheme(); }});
}

std::string WorldsBrowser::Label(std::string_view assetPath) {
    const std::size_t slash = assetPath.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
    const std::vector<std::string_view> pieces = Split(name, '_');
    // "Environments/Environment_806" becomes "Environment" over "806". Pieces after the second are
    // dropped, and a name with no "_" is returned whole.
    if (pieces.size() < 2) return std::string(name);
    return fmt::format("{}\n{}", pieces[0], pieces[1]);
}

void WorldsBrowser::Update() {
    const std::span<const Touch> touches = Input::Touches();
    std::optional<Vector2> tap;
    // Only a lone finger being lifted counts as a tap; the mouse is asked when there was no such
    // touch.
    if (touches.size() == 1 && touches[0].phase == TouchPhase::Ended) tap = touches[0].position;
    if (!tap && Input::GetMouseButtonUp(MouseButton::Left)) tap = Input::MousePosition();
    const Vector2 screen = Screen::Size();
    // On a 1080 by 1920 screen the corner is 216 wide and 192 high. The test runs with the panel
    // hidden too, or it could not be brought back.
    if (tap && tap->x < corner.x * screen.x && tap->y < corner.y * screen.y) panelShown = !panelShown;
    // The comparison is for equality, so Init runs in that one frame and not in later ones.
    if (Time::FrameCount() == initFrame) Init();
    // Serves as a one-shot request: the flag is cleared after the step, but syncing stays on.
    if (goToNextTheme) {
        syncThemeWithEnvironment = true;
        OnNextSkybox();
        goToNextTheme = false;
    }
}

void WorldsBrowser::Init() {
    level = Scene::FindComponent<Vessa::Level>();
    UpdateWorld();
}

void WorldsBrowser::StepSkybox(int step) {
    if (environments.empty()) return;
    currEnvironment = Stepped(currEnvironment, step, environments.size());
    // The lists are meant to match index for index; a shorter one wraps rather than run out.
    if (syncThemeWithEnvironment) currTheme = Stepped(currEnvironment, 0, levelThemes.size());
    UpdateWorld();
}

void WorldsBrowser::StepTheme(int step) {
    if (levelThemes.empty()) return;
    currTheme = Stepped(currTheme, step, levelThemes.size());
    if (syncThemeWithEnvironment) currEnvironment = Stepped(currTheme, 0, environments.size());
    UpdateWorld();
}

void WorldsBrowser::UpdateWorld() {
    // Covers the frames before Init as well as a scene without a level.
    if (!level) return;
    if (!environments.empty()) {
        const std::string& path = environments[static_cast<std::size_t>(currEnvironment)];
        // If the load fails, the environment already set up stays, while the label still names the
        // path that was chosen.
        if (const Asset<Vessa::Environment> environment = Assets::TryLoad<Vessa::Environment>(path)) {
            Vessa::EnvironmentSetter& setter = Vessa::EnvironmentSetter::instance();
            setter.SetUpEnvironment(environment);
            setter.RefreshEnvironmentFX();
        }
        labelSkybox = Label(path);
    }
    if (!levelThemes.empty()) {
        const std::string& path = levelThemes[static_cast<std::size_t>(currTheme)];
        level->SetTheme(Assets::TryLoad<Vessa::LevelTheme>(path));
        labelTheme = Label(path);
    }
}

void WorldsBrowser::OnGui() {
    if (!panelShown) return;
    const Vector2 screen = Screen::Size();
    // Sizes follow the screen: the box is 3.2 units, or 16% of the height, and holds two rows of
    // 1.4 units with gaps of 0.1 at the edges and 0.2 between. Two buttons of 30% of the width
    // leave 40% for the name.
    const float unit = screen.y * 0.05f;
    const float top = 0.0f;  // clear of the corner that hides the panel
    const float width = screen.x * 0.3f;
    const float middle = screen.x - 2 * width;
    Gui::Box({0, top, screen.x, 3.2f * unit});
    if (Gui::Button({0, top + 0.1f * unit, width, 1.4f * unit}, "< Sky")) OnPrevSkybox();
    Gui::Label({width, top + 0.1f * unit, middle, 1.4f * unit}, labelSkybox, {.align = Vector2(0.5f, 0.5f)});
    if (Gui::Button({width + middle, top + 0.1f * unit, width, 1.4f * unit}, "Sky >")) OnNextSkybox();
    if (Gui::Button({0, top + 1.7f * unit, width, 1.4f * unit}, "< Theme")) OnPrevTheme();
    Gui::Label({width, top + 1.7f * unit, middle, 1.4f * unit}, labelTheme, {.align = Vector2(0.5f, 0.5f)});
    if (Gui::Button({width + middle, top + 1.7f * unit, width, 1.4f * unit}, "Theme >")) OnNextTheme();
}
