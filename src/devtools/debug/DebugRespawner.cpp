/*
 * Draws a grid of buttons that put the ball at the start, at a numbered spawnpoint or just before
 * the finish of the current level. Update watches for a change of level and rebuilds the list of
 * button values; OnGui draws that list and passes a press to OnSpawnButtonSelected, which sets the
 * gameplay's spawn point and respawns. The level comes from the hub once SetSharedData has been
 * called, and from a search of the scene without it. The flags that record the use of a checkpoint
 * are cleared with each new level and raised by a press.
 */
#include "devtools/debug/DebugRespawner.h"

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"

namespace Vessa {
namespace {

using namespace Engine;

constexpr Vector3 beforeFinish{0.0f, 0.5f, -2.0f};  // in the finish point's own frame
constexpr float respawnCameraOffset = 5.0f;
constexpr int buttonsPerRow = 4;
constexpr float top = 0.57f;  // of the screen's height: below the menu's left-hand buttons
constexpr float buttonHeightShare = 0.045f;

}  // namespace

REGISTER_COMPONENT(DebugRespawner);

// Returns the respawner found in the scene, if there is one, so calling it again does not add a
// second.
DebugRespawner& DebugRespawner::Create() {
    if (const Ref<DebugRespawner> existing = Scene::FindComponent<DebugRespawner>(true)) return *existing;
    SceneObject& object = SceneObject::Create("DEBUG Respawner");
    object.GetTransform().SetAsFirstSibling();
    // Switched off before the component is added, so the respawner starts out on an inactive
    // object and waits for something to activate it.
    object.SetActive(false);
    return object.AddComponent<DebugRespawner>();
}

void DebugRespawner::SetSharedData(SharedData& hub) {
    shared = hub;
}

Ref<Level> DebugRespawner::TryToGetLevel() const {
    const Ref<SceneObject> root = Scene::Find("LEVEL");
    const Ref<Level> found = root ? root->GetComponent<Level>() : nullptr;
    if (!found) Log::Info("DebugRespawner: Level not found");
    return found;
}

void DebugRespawner::Update() {
    if (!gameplay && shared) gameplay = shared->gameplay;
    // With a hub, nothing is done while its level is still the one known here. Without a hub, a
    // level once found is kept for as long as the reference holds, which spares a search in each
    // frame.
    if (level && (!shared || shared->currentLevel.Get() == level.Get())) return;
    buttons.clear();
    level = shared ? shared->currentLevel : TryToGetLevel();
    if (!level) return;
    cheatingUsed = DebugFlags::checkpointsMovedBall = false;
    AddSpawnPointsButtons(static_cast<int>(level->spawnpoints.size()));
}

// Three spawnpoints give the values 0, 1, 2, 3 and finishValue: 0 stands for the start, so the
// numbered ones begin at 1.
void DebugRespawner::AddSpawnPointsButtons(int count) {
    buttons.clear();
    for (int value = 0; value <= count; ++value) buttons.push_back(value);
    buttons.push_back(finishValue);
}

void DebugRespawner::OnSpawnButtonSelected(int value) {
    cheatingUsed = DebugFlags::checkpointsMovedBall = true;
    if (!gameplay || !level) return;
    OrientedPoint point;
    if (value == finishValue) {
        // The offset is turned by the finish's own frame, so the ball lands at the same place
        // relative to the finish whichever way that faces.
        point = level->GetPointFinish(Space::World).TransformOrientedPoint({beforeFinish, Math::identity});
    } else if (value == 0) {
        point = level->GetStartSpawnPoint(Space::World);
    } else {
        // Searches by the spawnpoint's number, not by its place in the list, and passes over null
        // entries. With the numbers 1, 2 and 4, button 3 finds none.
        const auto numbered = std::ranges::find_if(level->spawnpoints, [value](const Ref<Spawnpoint>& spawnpoint) {
            return spawnpoint && spawnpoint->spawnpointNumber == value;
        });
        if (numbered == level->spawnpoints.end()) {
            // Respawning at the level's empty point would drop the ball into the void.
            Log::Warning("DebugRespawner: level {} has no spawnpoint {}; the ball stays where it is", level->id, value);
            return;
        }
        point = level->GetSpawnpointByNumber(value, Space::World);
    }
    // Respawn is not told the point, so it has to be set first.
    gameplay->spawnPoint = point;
    gameplay->Respawn(respawnCameraOffset);
}

void DebugRespawner::OnGui() {
    if (buttons.empty()) return;
    const Vector2 screen = Screen::Size();
    const float height = buttonHeightShare * screen.y;
    // Four columns share the left half of the screen: at a width of 1000 each is 125 wide. The
    // fifth button, index 4, starts the second row at column 0.
    const float width = 0.5f * screen.x / buttonsPerRow;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto column = static_cast<float>(i % buttonsPerRow);
        const auto row = static_cast<float>(i / buttonsPerRow);
        const int value = buttons[i];
        if (Gui::Button({column * width, top * screen.y + row * height, width, height}, std::to_string(value))) {
            OnSpawnButtonSelected(value);
        }
    }
}

}  // namespace Vessa
