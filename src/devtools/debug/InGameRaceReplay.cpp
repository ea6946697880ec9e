/*
 * Shows a replay button while both static fields, the race and its handler, are set; the first
 * instance to awake owns the statics and clears them when destroyed.
 */
#include "devtools/debug/InGameRaceReplay.h"

#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneObject.h"

REGISTER_COMPONENT(InGameRaceReplay);

void InGameRaceReplay::Awake() {
    if (isActive) {
        Engine::Destroy(Object());
        return;
    }
    // Whatever was set earlier is dropped, so the owner must assign handler and race after Awake.
    StartWatchRace = nullptr;
    race.reset();
    isActive = true;
    instance = this;
    isRegistered = true;
    GetTransform().SetAsFirstSibling();
}

void InGameRaceReplay::OnDestroy() {
    // The one that stood aside when another was active leaves the statics to that one.
    if (!isRegistered) return;
    isActive = false;
    instance = nullptr;
    StartWatchRace = nullptr;
    race.reset();
}

void InGameRaceReplay::OnGui() {
    if (!StartWatchRace || !race) return;
    const Vector2 screen = Engine::Screen::Size();
    if (Engine::Gui::Button({0, screen.y / 7, screen.x * 0.15f, screen.y / 7}, buttonText)) StartWatchRace(*race);
}
