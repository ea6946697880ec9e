/*
 * Keeps one set of six ball tuning values per run and mirrors it in the user preferences. `Init`
 * makes the set and fills it from the store; after that a preset or a caller changes the fields in
 * memory, and `SaveSettings` has to be called for the store to follow.
 */
#include "devtools/ballsettings/PersistentSettings.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa {
namespace {

constexpr std::string_view gameScene = "Main";

struct TheSettings {
    std::unique_ptr<PersistentSettings> instance;
};

/// The keys in the order of the fields.
constexpr std::array<std::string_view, 6> keys{"topSpeed",   "acceleration", "jumpPower",
                                               "bounciness", "magnetPower",  "grip"};

// The order has to match `keys` entry by entry, because loading and saving pair the two by index.
// It is not the order of a `Preset` row, where grip comes third.
template <class Settings>
auto Fields(Settings& settings) {
    return std::array{&settings.topSpeed,   &settings.acceleration, &settings.jumpPower,
                      &settings.bounciness, &settings.magnetPower,  &settings.grip};
}

}  // namespace

void PersistentSettings::Init() {
    auto& held = Engine::PerRun<TheSettings>().instance;
    // A second `Init` destroys the former instance, so a pointer taken from `Instance` must not be
    // kept across it.
    held = std::make_unique<PersistentSettings>();
    held->LoadSettings();
}

PersistentSettings* PersistentSettings::Instance() {
    return Engine::PerRun<TheSettings>().instance.get();
}

void PersistentSettings::LoadSettings() {
    if (!UserPrefs::HasKey(ranOnceKey)) {
        if (Engine::Application::Current().dataIsScratch && Engine::Scene::ActiveName() != gameScene) {
            UserPrefs::DeleteAll();
        } else {
            Engine::Log::Warning(
                "The ball's tuning starts with preset 0, and leaves the other settings of {} as they are",
                Engine::Application::Current().dataPath);
        }
        // The mark is written after the emptying, which would otherwise erase it and make the next
        // run count as the first again.
        UserPrefs::SetFloat(ranOnceKey, 1.0f);
        LoadPresetValues(0);
        SaveSettings();
        return;
    }
    const auto fields = Fields(*this);
    for (std::size_t i = 0; i < keys.size(); ++i) *fields[i] = UserPrefs::GetFloat(keys[i], -1.0f);
}

void PersistentSettings::LoadPresetValues(int version) {
    Engine::Log::Info("Load Settings {}", version);
    if (version < 0 || version >= static_cast<int>(presets.size())) return;
    const Preset& preset = presets[static_cast<std::size_t>(version)];
    topSpeed = preset.topSpeed;
    acceleration = preset.acceleration;
    grip = preset.grip;
    jumpPower = preset.jumpPower;
    bounciness = preset.bounciness;
    magnetPower = preset.magnetPower;
}

void PersistentSettings::SaveSettings() const {
    const auto fields = Fields(*this);
    for (std::size_t i = 0; i < keys.size(); ++i) UserPrefs::SetFloat(keys[i], *fields[i]);
}

}  // namespace Vessa
