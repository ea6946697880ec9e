/*
 * Lays out a course and offers, in a panel below it, tools that fingerprint a terrain mesh and
 * merge meshes. Start loads the level and frames it once it has loaded. The panel's buttons work
 * on the level directly and leave their results in strings, which OnGui draws again on each pass.
 * While the scene plays, the tools give way to a hint.
 */
#include "devtools/authoring/LevelMeshesScene.h"

#include "devtools/EditPlayBar.h"
#include "devtools/authoring/CourseStage.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/meshes/MeshFingerprint.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/terrain/Terrain.h"

namespace {

using namespace Engine;

// The course gets the screen above this line and the panel the 40% below it.
constexpr float panelTop = 0.6f;  // of the screen, from its top

constexpr Color panelColor = Color::Hex(0x10142E, 0.88f);
constexpr Color headColor = Color::Hex(0x8FD0FF);

}  // namespace

REGISTER_COMPONENT(LevelMeshesScene);

void LevelMeshesScene::Describe(Fields& fields) {
    fields("course", course)("theme", theme)("camera", camera);
}

void LevelMeshesScene::Start() {
    level = CourseStage::Load(course, CourseStage::CopyOfTheme(theme));
    if (!level) return;
    // The load finishes some frames later, so there is still time to subscribe after Load has
    // returned.
    level->OnLoaded.Add(*this, [this] {
        // Without a camera the handler ends here, so the level isn't started either.
        if (!camera) return;
        const float bar = EditPlayBar::Height() / Screen::Size().y;
        // The camera's rectangle is measured from the bottom: it begins at 0.4 and stops short of
        // the bar at the top. A bar of 0.05 leaves a height of 0.55. It is set before Frame, which
        // reads the camera's aspect.
        camera->rect = {0.0f, 1.0f - panelTop, 1.0f, panelTop - bar};
        CourseStage::Frame(*camera, level->Object());
        CourseStage::StartIfPlaying(*level);
    });
}

// Adds the controller on first use and finds the same one afterwards, so both merges go through
// one component. The level must not be null, which OnGui checks before offering the buttons.
Vessa::LevelController& LevelMeshesScene::Controller() {
    SceneObject& root = level->Object();
    const auto controller = root.GetComponent<Vessa::LevelController>();
    return controller ? *controller : root.AddComponent<Vessa::LevelController>();
}

// Counted anew at each call, so the panel's number follows what the merges do.
int LevelMeshesScene::Count() const {
    return static_cast<int>(level->Object().GetComponentsInChildren<MeshRenderer>().size());
}

void LevelMeshesScene::TakeFingerprint() {
    const Ref<Vessa::Terrain> piece = level->Object().GetComponentInChildren<Vessa::Terrain>();
    const Ref<MeshRenderer> renderer = piece ? piece->GetComponent<MeshRenderer>() : nullptr;
    // The old read-back text is cleared with the failure, or it would stand under a message it
    // doesn't belong to.
    if (!renderer || !renderer->GetMesh()) {
        fingerprint = "No terrain piece draws a mesh";
        readBack.clear();
        return;
    }
    const Vessa::MeshFingerprint taken(*renderer->GetMesh());
    fingerprint = taken.ToString();
    // The round trip is tested twice over: the fingerprint parsed from the text must equal the one
    // taken, and writing it out again must give the same text.
    const Vessa::MeshFingerprint parsed(fingerprint);
    readBack = parsed == taken && parsed.ToString() == fingerprint ? "Reads back equal" : "Reads back different";
}

void LevelMeshesScene::OnGui() {
    const Vector2 screen = Screen::Size();
    const float top = screen.y * panelTop;
    Gui::SetFontSize(screen.y * 0.019f);
    Gui::Window({0, top, screen.x, screen.y - top}, "LEVEL MESHES",
                [&] {
                    // Returning from here ends the window's contents early, so everything below
                    // can rely on a level that is being edited.
                    if (!level) return Gui::Label("No course");
                    if (!EditPlayBar::IsEditing())
                        return Gui::Label("The level plays. EDIT works on its meshes.", {.color = headColor});
                    Gui::Label(fmt::format("Renderers: {}", Count()), {.color = headColor});
                    if (Gui::Button("FINGERPRINT")) TakeFingerprint();
                    if (!fingerprint.empty()) Gui::Label(fingerprint);
                    if (!readBack.empty()) Gui::Label(readBack);
                    Gui::Row(2, [&] {
                        if (Gui::Button("COMBINE TERRAIN")) {
                            Controller().CombineTerrain();
                            // The outcome is judged by looking for the object by name after the
                            // merge, and a missing object or renderer is reported as nothing to
                            // combine.
                            const Ref<Transform> combined = level->GetTransform().FindDescendant("Terrain Combined");
                            const Ref<MeshRenderer> renderer =
                                combined ? combined->Object().GetComponent<MeshRenderer>() : nullptr;
                            merged.push_back(renderer ? fmt::format("Terrain Combined: {} submeshes, {} materials",
                                                                    renderer->GetMesh()->SubmeshCount(),
                                                                    renderer->SharedMaterials().size())
                                                      : "No terrain to combine");
                        }
                        if (Gui::Button("COMBINE PARTS")) {
                            Controller().CombineMeshes();
                            // Only the conveyors' object is looked for, so this line tells of them
                            // and not of other parts.
                            merged.emplace_back(level->GetTransform().FindDescendant("Conveyors Statics")
                                                    ? "Conveyors Statics made"
                                                    : "No conveyor to combine");
                        }
                    });
                    // Each press adds a line, so the list is a history of the merges in order.
                    for (const std::string& line : merged) Gui::Label(line);
                },
                {.background = panelColor});
}
