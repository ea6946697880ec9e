/*
 * Watches the touches each frame and flips the state of listed objects when a tap lands in one
 * part of the screen. Both components keep a flag, flip it on a finished tap and push it to their
 * objects; the second also drives one light's shadows. Empty references in either list are passed
 * over.
 */
#include "devtools/playtest/TapDisablers.h"

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Light.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

REGISTER_COMPONENT(CornerClickDisabler);
REGISTER_COMPONENT(DebugDisabler);

void CornerClickDisabler::Describe(Fields& fields) {
    fields("active", active)("affectedGameObjects", affectedGameObjects);
}

void CornerClickDisabler::UpdateObjects() {
    for (const Ref<SceneObject>& object : affectedGameObjects) {
        if (object) object->SetActive(active);
    }
}

// On a 1000 by 2000 screen the zone is x between 400 and 600 and y above 1800, the edges left out.
bool CornerClickDisabler::IsTapPositionInTheZone(const Vector2& position) {
    const Vector2 screen = Screen::Size();
    return position.x > 0.4f * screen.x && position.x < 0.6f * screen.x && position.y > 0.9f * screen.y;
}

void CornerClickDisabler::Update() {
    const std::span<const Touch> touches = Input::Touches();
    if (touches.size() != 1) return;
    const Touch& touch = touches.front();
    if (touch.phase == TouchPhase::Began) clickStartedInTheZone = IsTapPositionInTheZone(touch.position);
    // The exchange runs only on Ended and clears the flag, so a touch that began in the zone
    // counts once, wherever it ends.
    if (touch.phase != TouchPhase::Ended || !std::exchange(clickStartedInTheZone, false)) return;
    if (!IsTapPositionInTheZone(touch.position)) return;
    active = !active;
    UpdateObjects();
}

void DebugDisabler::Describe(Fields& fields) {
    fields("itemsToDisable", itemsToDisable)("isEnabled", isEnabled)("buttonRatio", buttonRatio)("shadowsEnabled",
                                                                                                 shadowsEnabled);
}

void DebugDisabler::EnableOrDisableItems(bool enable) {
    for (const Ref<SceneObject>& item : itemsToDisable) {
        if (item) item->SetActive(isEnabled);
    }
    if (enable) shadowsEnabled = !shadowsEnabled;
    const int defaultLayer = Layers::NameToLayer("Default");
    for (Light* light : Light::All()) {
        // Only the first light found on the Default layer is set; the others keep their shadows.
        if (light->Object().Layer() != defaultLayer) continue;
        light->shadows = shadowsEnabled;
        break;
    }
}

void DebugDisabler::Update() {
    const Vector2 screen = Screen::Size();
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended) continue;
        if (touch.position.x < buttonRatio.x * screen.x && touch.position.y < buttonRatio.y * screen.y) {
            isEnabled = !isEnabled;
            EnableOrDisableItems(isEnabled);
            // Two fingers lifted in the corner in one frame flip the state once.
            return;
        }
    }
}
