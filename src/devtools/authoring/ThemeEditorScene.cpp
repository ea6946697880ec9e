/*
 * Lets a developer repaint a loaded course and watch the level theme change with it. Start builds
 * the paint materials, remembers the scene's sky and loads the course; editing begins once the
 * level calls OnLoaded, which creates the theme editor object, attaches the helpers and lists the
 * paintable slots. From then on OnGui draws the panel, and its buttons move the index `picked`
 * through `parts` or put a material on the picked slot. Paint changes only the renderer; the
 * attached helper carries the change on to the theme.
 */
#include "devtools/authoring/ThemeEditorScene.h"

#include "devtools/EditPlayBar.h"
#include "devtools/authoring/CourseStage.h"
#include "engine/assets/Assets.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/authoring/themes/LevelThemeEdit.h"
#include "gameplay/authoring/themes/ThemeHelpers.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/level/Level.h"

namespace {

using namespace Engine;

struct Swatch {
    std::string_view name;
    Color color;
};

constexpr auto swatches = std::to_array<Swatch>({
    {"Gold", Color::Hex(0xFFC21E)},
    {"Coral", Color::Hex(0xFF5A6E)},
    {"Mint", Color::Hex(0x3FD2A8)},
    {"Night", Color::Hex(0x2B3A80)},
});

/// The flat sky's tints; the sky shows twice each, so mid-grey is white.
constexpr auto skyTints = std::to_array<Swatch>({
    {"WHITE", Color::Hex(0x808080)},
    {"GREY", Color::Hex(0x4A4E58)},
    {"DUSK", Color::Hex(0x5A3E6A)},
});

constexpr float panelTop = 0.56f;  // of the screen, from its top
constexpr int kindsInARow = 3;

constexpr Color panelColor = Color::Hex(0x10142E, 0.88f);
constexpr Color headColor = Color::Hex(0x8FD0FF);

std::string NameOf(const Asset<Material>& material) {
    if (!material) return "none";
    return material->name.empty() ? "unnamed" : material->name;
}

/// "LTHelperConveyor" is a conveyor's.
std::string KindOf(const Vessa::LTHelperLevelPart& helper) {
    const std::string type(helper.GetComponentType().Name());
    constexpr std::string_view prefix = "LTHelper";
    return type.starts_with(prefix) ? type.substr(prefix.size()) : type;
}

}  // namespace

REGISTER_COMPONENT(ThemeEditorScene);

void ThemeEditorScene::Describe(Fields& fields) {
    fields("course", course)("theme", theme)("camera", camera);
}

void ThemeEditorScene::Start() {
    for (const Swatch& swatch : swatches) {
        auto material = std::make_shared<Material>();
        material->name = std::string(swatch.name);
        material->SetMainColor(swatch.color);
        material->SetFloat("_Gloss", 0.4f);
        palette.push_back(std::move(material));
    }
    // Read before the flat sky can replace them, because SetFlatSky(false) puts back exactly these
    // two values.
    const RenderSettings& settings = RenderSettings::Current();
    sceneSky = settings.skybox;
    sceneAmbient = settings.ambientLight;
    level = CourseStage::Load(course, CourseStage::CopyOfTheme(theme));
    if (level) level->OnLoaded.Add(*this, &ThemeEditorScene::OnLoaded);
}

void ThemeEditorScene::OnLoaded() {
    if (camera) {
        // The course shows between the bar and the panel.
        const float bar = EditPlayBar::Height() / Screen::Size().y;
        // The camera's rectangle counts from the bottom, the GUI from the top. With panelTop 0.56
        // and a bar of 0.06 of the height it starts at 0.44 and is 0.50 high, so it ends at 0.94,
        // just under the bar.
        camera->rect = {0.0f, 1.0f - panelTop, 1.0f, panelTop - bar};
        CourseStage::Frame(*camera, level->Object());
    }
    // The editor gets its theme, level and sky before the helpers are attached and told of a theme
    // change, since both steps work with it.
    auto& editor = SceneObject::Create("LevelThemeEdit", &GetTransform()).AddComponent<Vessa::LevelThemeEdit>();
    editor.currentTheme = level->levelTheme;
    editor.currentLevel = level;
    // The flat sky that the game has no template of: the editor brings its own.
    if (const Asset<Material> flat = Assets::Load<Material>("Materials/FlatSky")) editor.skyboxMaterial = flat->Copy();
    // OnGui waits for this reference; until it is set the panel says that the course is being laid
    // out.
    edit = editor;
    Vessa::AttachThemeHelpers(level->Object(), editor);
    // Everything dresses from the theme being edited, and every helper remembers what it shows.
    editor.FireOnLevelThemeChanged();
    // Comes after AttachThemeHelpers, since only renderers under a helper are listed.
    ListParts();
    CourseStage::StartIfPlaying(*level);
}

// Makes one Part for each material slot of each renderer under a helper. `kinds` keeps the order
// in which the kinds are first met, which is also the order of their buttons.
void ThemeEditorScene::ListParts() {
    parts.clear();
    kinds.clear();
    for (const auto& helper : level->Object().GetComponentsInChildren<Vessa::LTHelperLevelPart>()) {
        const std::string kind = KindOf(*helper);
        if (std::ranges::find(kinds, kind) == kinds.end()) kinds.push_back(kind);
        // Counts the helpers of the same kind up to and including this one, from 1. For Conveyor,
        // Fan, Conveyor the numbers are 1, 1 and 2, so the third is labelled "Conveyor 2".
        int number = 0;
        for (const auto& other : level->Object().GetComponentsInChildren<Vessa::LTHelperLevelPart>()) {
            if (KindOf(*other) == kind) ++number;
            if (other == helper) break;
        }
        for (const auto& renderer : helper->Object().GetComponentsInChildren<Renderer>()) {
            const int slots = static_cast<int>(renderer->SharedMaterials().size());
            for (int slot = 0; slot < slots; ++slot) {
                std::string label = fmt::format("{} {} / {}", kind, number, renderer->Object().Name());
                if (slots > 1) label += fmt::format(" / slot {}", slot);
                parts.push_back({helper, renderer, slot, kind, std::move(label)});
            }
        }
    }
}

void ThemeEditorScene::Paint(const Asset<Material>& material) {
    if (picked >= parts.size() || !parts[picked].renderer) return;
    // As a designer does in the editor: the helper finds the change in its next frame.
    parts[picked].renderer->SetSharedMaterial(material, parts[picked].slot);
    lastPainted = material;
}

// Goes to the first listed part of the kind. A kind whose helpers have no renderer slots still has
// a button but no part; `picked` then stays, and the camera frames the same object again.
void ThemeEditorScene::PickKind(const std::string& kind) {
    const auto first = std::ranges::find(parts, kind, &Part::kind);
    if (first != parts.end()) picked = static_cast<size_t>(first - parts.begin());
    LookAtPicked();
}

void ThemeEditorScene::LookAtPicked() {
    constexpr float nearest = 3.0f;  // m, so that a small part shows with what is round it
    if (camera && picked < parts.size() && parts[picked].helper)
        CourseStage::Frame(*camera, parts[picked].helper->Object(), nearest);
}

void ThemeEditorScene::Step(int by) {
    if (parts.empty()) return;
    const auto count = static_cast<int>(parts.size());
    // In C++ the result of % keeps the sign of the dividend, so the count is added before the
    // second %. Of 5 parts, a step of -1 from 0 gives -1, then 4, and a step of 1 from 4 gives 0.
    // The cast to int keeps the sum signed.
    picked = static_cast<size_t>(((static_cast<int>(picked) + by) % count + count) % count);
    LookAtPicked();
}

// Counts slots over the whole level, also those under no helper; a renderer with the material in
// two slots adds 2. It needs a level, which OnGui has checked.
int ThemeEditorScene::Wearing(const Asset<Material>& material) const {
    int wearing = 0;
    for (const auto& renderer : level->Object().GetComponentsInChildren<Renderer>()) {
        wearing += static_cast<int>(std::ranges::count(renderer->SharedMaterials(), material));
    }
    return wearing;
}

void ThemeEditorScene::SetFlatSky(bool state) {
    // OnGui calls this with the toggle's state whenever it draws the panel, so an unchanged state
    // must end here; otherwise the scene's sky would be written back over and over.
    if (!edit || edit->useFlatSkybox == state) return;
    edit->useFlatSkybox = state;
    // Switching on only sets the flag for the theme editor; this class writes the render settings
    // only on the way back.
    if (state) return;
    RenderSettings& settings = RenderSettings::Current();
    settings.skybox = sceneSky;
    settings.ambientLight = sceneAmbient;
}

void ThemeEditorScene::OnGui() {
    const Vector2 screen = Screen::Size();
    const float top = screen.y * panelTop;
    Gui::SetFontSize(screen.y * 0.019f);
    Gui::Window({0, top, screen.x, screen.y - top}, "THEME EDITOR",
                [&] {
                    if (!level || !edit) return Gui::Label(level ? "Laying out the course..." : "No course to edit");
                    if (!EditPlayBar::IsEditing())
                        return Gui::Label("The level plays. EDIT changes its theme.", {.color = headColor});
                    Gui::Label("Paint a part, and its whole kind wears it.");
                    if (edit->skyboxMaterial) {
                        Gui::Row(static_cast<int>(skyTints.size()) + 1, [&] {
                            SetFlatSky(Gui::Toggle(edit->useFlatSkybox, "FLAT SKY"));
                            for (const Swatch& tint : skyTints) {
                                if (Gui::Button(tint.name)) {
                                    SetFlatSky(true);
                                    edit->flatSkyboxColor = tint.color;
                                }
                            }
                        });
                    }
                    // Starts a row at every third kind; with 7 kinds the rows begin at 0, 3 and 6,
                    // and the min stops the last one after its single button.
                    for (size_t row = 0; row < kinds.size(); row += kindsInARow) {
                        Gui::Row(kindsInARow, [&] {
                            for (size_t i = row; i < std::min(kinds.size(), row + kindsInARow); ++i) {
                                if (Gui::Button(kinds[i])) PickKind(kinds[i]);
                            }
                        });
                    }
                    // Checked after the kind buttons, so that a pick made above shows in the same
                    // frame.
                    if (picked >= parts.size()) return;
                    // Bound before the buttons below. PART moves `picked` but leaves `parts`
                    // alone, so the reference stays valid and the theme lines follow the new part
                    // in the next frame.
                    const Part& part = parts[picked];
                    Gui::Space(6);
                    Gui::Label(part.label, {.color = headColor});
                    const Asset<Material> shown = part.renderer ? part.renderer->SharedMaterial(part.slot) : nullptr;
                    Gui::Label(lastPainted ? fmt::format("Shows: {}. Wearing {}: {}", NameOf(shown), lastPainted->name,
                                                         Wearing(lastPainted))
                                           : "Shows: " + NameOf(shown));
                    Gui::Row(2, [&] {
                        if (Gui::Button("< PART")) Step(-1);
                        if (Gui::Button("PART >")) Step(1);
                    });
                    Gui::Row(static_cast<int>(palette.size()), [&] {
                        for (const auto& material : palette) {
                            if (Gui::Button(fmt::format("PAINT {}", material->name))) Paint(material);
                        }
                    });
                    Gui::Space(6);
                    if (MaterialSet* set = part.helper ? part.helper->ThemeSet() : nullptr) {
                        Gui::Label(fmt::format("Theme, {}:", part.kind), {.color = headColor});
                        for (const MaterialSet::Slot& slot : set->NamedSlots())
                            Gui::Label(fmt::format("{}: {}", slot.name, NameOf(*slot.material)));
                    } else {
                        Gui::Label(fmt::format("{} has no set of its own in the theme", part.kind),
                                   {.color = headColor});
                    }
                },
                {.background = panelColor});
}
