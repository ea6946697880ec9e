/*
 * Keeps one shared set of tuning values for the run, writes it to the user preferences and draws
 * the controls that edit it. Start puts fixed numbers over some values and reads others back from
 * the preferences, with the value already in memory as the fallback. A pause, a quit and a click
 * on a control all save through SaveValues, which writes only when the run's data is scratch. The
 * controls take a reference to the value they edit, so a click changes it in place.
 */
#include "devtools/prototypes/oldball/BallConfigParams.h"

#include "engine/core/Format.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/PerRun.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa::OldBall {
namespace {

struct Stored {
    BallConfigParams::Tuning values;
    bool warnedOfPlayersStore = false;
};

Stored& TheStored() {
    return Engine::PerRun<Stored>();
}

/// The boxes are sized for a screen 960 pixels high, and grow with a larger one: in fixed pixels the tuning panel
/// would shrink into a corner of a tablet's or a large window's screen and its buttons would be too small to press.
float Scale() {
    // On a screen 1440 pixels high this gives 1.5, so a button of 40 units is drawn 60 pixels
    // wide.
    return static_cast<float>(Engine::Screen::Height()) / 960.0f;
}

float LoadFloat(std::string_view key, float current) {
    return UserPrefs::GetFloat(key, current);
}

bool LoadBool(std::string_view key, bool current) {
    return UserPrefs::GetBool(key, current);
}

}  // namespace

REGISTER_COMPONENT(BallConfigParams);

BallConfigParams::Tuning& BallConfigParams::Values() {
    return TheStored().values;
}

void BallConfigParams::Start() {
    Tuning& v = Values();
    // The plain assignments win over whatever was saved under the same keys. Only the five values
    // that go through LoadFloat or LoadBool carry over from an earlier run, and the
    // slippery-ground powers keep the defaults of Tuning.
    v.camDistance = 4.0f;
    v.camAngleVertical = 20.0f;
    v.ballMass = 5.0f;
    v.forcePower = 3.5f;
    v.torquePower = LoadFloat("torquePower", v.torquePower);
    v.forcePowerAir = 0.4f;
    v.torquePowerAir = 0.3f;
    v.gesturePower = LoadFloat("gesturePower", v.gesturePower);
    v.applyTorque = LoadBool("applyTorque", v.applyTorque);
    v.applyForce = LoadBool("applyForce", v.applyForce);
    v.applyGesturePower = LoadBool("applyGesturePower", v.applyGesturePower);
    v.gravity = -9.81f;
    v.ballDrag = 0.1f;
}

void BallConfigParams::OnApplicationPause(bool paused) {
    if (paused) SaveValues();
}

// A desktop can quit without going to the background first: what was tuned last is kept all the same.
void BallConfigParams::OnApplicationQuit() {
    SaveValues();
}

void BallConfigParams::SaveValues() {
    if (!Engine::Application::Current().dataIsScratch) {
        // The exchange sets the flag and returns its old value, so the warning appears once
        // however often a click or a pause comes back here.
        if (!std::exchange(TheStored().warnedOfPlayersStore, true)) {
            Engine::Log::Warning("The old ball's tuning is kept only in a scene's own store, not in {}",
                                 Engine::Application::Current().dataPath);
        }
        return;
    }
    const Tuning& v = Values();
    UserPrefs::SetFloat("ballMass", v.ballMass);
    UserPrefs::SetFloat("camDistance", v.camDistance);
    UserPrefs::SetFloat("camAngleVertical", v.camAngleVertical);
    UserPrefs::SetFloat("forcePower", v.forcePower);
    UserPrefs::SetFloat("torquePower", v.torquePower);
    UserPrefs::SetFloat("forcePowerAir", v.forcePowerAir);
    UserPrefs::SetFloat("torquePowerAir", v.torquePowerAir);
    UserPrefs::SetFloat("gesturePower", v.gesturePower);
    UserPrefs::SetBool("applyTorque", v.applyTorque);
    UserPrefs::SetBool("applyForce", v.applyForce);
    UserPrefs::SetBool("applyGesturePower", v.applyGesturePower);
    UserPrefs::SetFloat("gravity", v.gravity);
    UserPrefs::SetFloat("ballDrag", v.ballDrag);
}

void BallConfigParams::FloatControls(Vector2 pos, std::string_view label, float currentValue, float step,
                                     float& targetVar) {
    namespace Gui = Engine::Gui;
    const float u = Scale();
    // Only sizes and offsets are scaled; pos is already in screen pixels. The row is 240 units
    // wide: label 0 to 100, minus to 140, value to 200, plus to 240.
    Gui::Label({pos.x, pos.y, 100.0f * u, 40.0f * u}, label, {.align = Vector2(1.0f, 0.5f)});
    const bool less = Gui::Button({pos.x + 100.0f * u, pos.y, 40.0f * u, 40.0f * u}, "-");
    Gui::Label({pos.x + 140.0f * u, pos.y, 60.0f * u, 40.0f * u}, fmt::format("{:.2f}", currentValue),
               {.align = Vector2(0.5f, 0.5f)});
    // Both buttons are called before either result is tested, because an immediate-mode button is
    // drawn by its call and has to be there on every pass.
    const bool more = Gui::Button({pos.x + 200.0f * u, pos.y, 40.0f * u, 40.0f * u}, "+");
    if (!less && !more) return;
    SaveValues();
    // The step counts from currentValue, not from what targetVar holds, and nothing limits the
    // result: 3.5 with a step of 0.5 becomes 3.0 on minus. The save above has stored the old
    // number, so the new one reaches the preferences with the next save.
    targetVar = currentValue + (more ? step : -step);
}

void BallConfigParams::BoolControls(Vector2 pos, std::string_view label, bool currentValue, bool& targetVar) {
    const float u = Scale();
    const std::string caption = fmt::format("{}{}", label, currentValue ? "True" : "False");
    if (!Engine::Gui::Button({pos.x, pos.y, 180.0f * u, 20.0f * u}, caption)) return;
    SaveValues();
    targetVar = !currentValue;
}

}  // namespace Vessa::OldBall
