/*
 * Shows the tuning panel and carries its values to the ball. The kept values are loaded in `Awake`
 * and applied in `Start`; while the panel is open, edits and presets stay in the controls and in
 * memory, and closing it stores them and applies them to the ball.
 */
#include "devtools/ballsettings/SettingsController.h"

#include "devtools/ballsettings/PersistentSettings.h"
#include "devtools/ballsettings/PropertySetter.h"
#include "devtools/ballsettings/SettingsFields.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {
using namespace Engine;

REGISTER_COMPONENT(SettingsController);

void SettingsController::Describe(Fields& fields) {
    fields("propertySetter", propertySetter)("settingsHolder", settingsHolder)("presetField", presetField);
}

void SettingsController::Awake() {
    // `UpdateProperties` and the holder's loading do nothing while there is no instance, so it has
    // to exist before either runs.
    PersistentSettings::Init();
}

void SettingsController::Start() {
    // A setter that the described fields have supplied is kept; otherwise the one on this same
    // object serves.
    if (!propertySetter) propertySetter = Object().GetComponent<PropertySetter>();
    UpdateProperties();
}

void SettingsController::UpdateProperties() {
    const PersistentSettings* settings = PersistentSettings::Instance();
    if (!settings || !propertySetter) return;
    // Bounciness and the magnet are kept but not applied: the ball has nothing that they would drive.
    propertySetter->SetTopSpeed(settings->topSpeed);
    // What is kept as acceleration drives the ball's handling.
    propertySetter->SetHandling(settings->acceleration);
    propertySetter->SetGrip(settings->grip);
    propertySetter->SetJumpPower(settings->jumpPower);
}

void SettingsController::LoadLevel(std::string_view levelName) {
    Time::SetTimeScale(1.0f);
    Scene::Replace(levelName);
}

void SettingsController::ShowSettingsPanel() {
    panelShown = true;
    Time::SetTimeScale(0.0f);
}

void SettingsController::HideSettingsPanel() {
    panelShown = false;
    // Saving comes first because it copies the controls into the persistent settings, which
    // `UpdateProperties` then reads. The other way round the ball would get the values from before
    // the edit.
    if (settingsHolder) settingsHolder->SaveSettings();
    UpdateProperties();
    Time::SetTimeScale(1.0f);
}

void SettingsController::OnGui() {
    const Vector2 screen = Screen::Size();
    // On a screen 1000 high the unit is 50, so the button is 150 by 50 and the window 600 high.
    const float unit = screen.y * 0.05f;
    Gui::SetFontSize(screen.y * 0.022f);
    if (!panelShown) {
        if (Gui::Button({screen.x - 3 * unit, 0, 3 * unit, unit}, "Settings")) ShowSettingsPanel();
        return;
    }
    Gui::Window({0, 0, screen.x, screen.y * 0.6f}, "Ball settings", [&] {
        if (settingsHolder) settingsHolder->Draw();
        Gui::Space(unit / 4);
        Gui::Row(3, [&] {
            if (presetField) presetField->Draw();
            // The button stands first in the condition so that it is drawn even when the holder or
            // the preset field is missing.
            if (Gui::Button("Load preset") && settingsHolder && presetField)
                settingsHolder->LoadPresets(static_cast<int>(presetField->GetValue()));
            if (Gui::Button("Defaults") && settingsHolder) settingsHolder->ReturnToDefaults();
        });
        if (Gui::Button("Close")) HideSettingsPanel();
    });
}

}  // namespace Vessa
