#include "devtools/ballsettings/SettingsController.h"

#include "devtools/ballsettings/PersistentSettings.h"
#include "devtools/ballsettings/PropertySetter.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {
namespace {

using namespace Engine;

struct Slider {
    const char* label;
    float PersistentSettings::*value;
    float min, max;
};

constexpr std::array sliders{
    Slider{"TopSpeed", &PersistentSettings::topSpeed, 0, 60},
    Slider{"Acceleration", &PersistentSettings::acceleration, 0, 3},
    Slider{"Grip", &PersistentSettings::grip, 0, 1},
    Slider{"JumpPower", &PersistentSettings::jumpPower, 0, 20},
    Slider{"Bounciness", &PersistentSettings::bounciness, 0, 1},
    Slider{"MagnetPower", &PersistentSettings::magnetPower, 0, 150},
};

}  // namespace

REGISTER_COMPONENT(SettingsController);

void SettingsController::Describe(Fields& fields) {
    fields("propertySetter", propertySetter);
}

void SettingsController::Awake() {
    PersistentSettings::Init();
}

void SettingsController::Start() {
    if (!propertySetter) propertySetter = Object().GetComponent<PropertySetter>();
    UpdateProperties();
}

void SettingsController::UpdateProperties() {
    const PersistentSettings* settings = PersistentSettings::Instance();
    if (!settings || !propertySetter) return;
    // Bounciness and the magnet are kept but not applied: the ball has nothing that they would drive.
    propertySetter->SetTopSpeed(settings->topSpeed);
    propertySetter->SetHandling(settings->acceleration);
    propertySetter->SetGrip(settings->grip);
    propertySetter->SetJumpPower(settings->jumpPower);
}

void SettingsController::ShowSettingsPanel() {
    panelShown = true;
    Time::SetTimeScale(0.0f);
}

void SettingsController::HideSettingsPanel() {
    panelShown = false;
    if (PersistentSettings* settings = PersistentSettings::Instance()) settings->SaveSettings();
    UpdateProperties();
    Time::SetTimeScale(1.0f);
}

void SettingsController::OnGui() {
    const Vector2 screen = Screen::Size();
    const float unit = screen.y * 0.05f;
    Gui::SetFontSize(screen.y * 0.022f);
    if (!panelShown) {
        if (Gui::Button({screen.x - 3 * unit, 0, 3 * unit, unit}, "Settings")) ShowSettingsPanel();
        return;
    }
    PersistentSettings& settings = *PersistentSettings::Instance();
    Gui::Window({0, 0, screen.x, screen.y * 0.6f}, "Ball settings", [&] {
        for (const Slider& slider : sliders) {
            Gui::Row(3, [&] {
                Gui::Label(slider.label);
                settings.*slider.value =
                    Gui::Slider(settings.*slider.value, slider.min, slider.max, {2 * screen.x / 3 - 2 * unit, 0});
            });
        }
        Gui::Space(unit / 4);
        Gui::Row(3, [&] {
            std::vector<std::string> names;
            for (std::size_t i = 0; i < PersistentSettings::presets.size(); ++i)
                names.push_back(fmt::format("Preset {}", i));
            preset = Gui::DropDown(preset, names);
            if (Gui::Button("Load preset")) settings.LoadPresetValues(preset);
            if (Gui::Button("Defaults")) settings.LoadPresetValues(0);
        });
        if (Gui::Button("Close")) HideSettingsPanel();
    });
}

}  // namespace Vessa
