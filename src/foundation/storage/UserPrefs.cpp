#include "foundation/storage/UserPrefs.h"

#include "engine/core/Format.h"
#include "engine/device/Application.h"

namespace UserPrefs {
namespace {

constexpr std::string_view versionPPKey = "appVersion";
/// The last tick of the year 9999.
constexpr std::int64_t latestTicks = 3'155'378'975'999'999'999;

bool isNewVersion = false;
bool isNewInstall = false;
std::string previousAppVersion;

}  // namespace

void Init() {
    const std::string& version = Engine::Application::Current().version;
    previousAppVersion = GetString(versionPPKey);
    isNewInstall = !HasKey(versionPPKey);
    isNewVersion = !isNewInstall && previousAppVersion != version;
    SetString(versionPPKey, version);
}

bool IsNewVersion() {
    return isNewVersion;
}

bool IsNewInstall() {
    return isNewInstall;
}

const std::string& PreviousAppVersion() {
    return previousAppVersion;
}

bool GetBool(std::string_view key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SetBool(std::string_view key, bool value) {
    SetInt(key, value ? 1 : 0);
}

Engine::DateTime GetDate(std::string_view key, Engine::DateTime defaultValue) {
    const auto ticks = Engine::ParseNumber<std::int64_t>(GetString(key));
    return ticks && *ticks >= 0 && *ticks <= latestTicks ? Engine::DateTime{*ticks} : defaultValue;
}

void SetDate(std::string_view key, Engine::DateTime value) {
    SetString(key, std::to_string(value.ticks));
}

Vector3 GetVector3(std::string_view key, const Vector3& defaultValue) {
    const std::string text = GetString(key);
    const auto parts = Engine::Split(text, '|');
    if (std::ssize(parts) != Vector3::length()) return defaultValue;

    Vector3 value;
    int axis = 0;
    for (const std::string_view part : parts) {
        const auto number = Engine::ParseNumber<float>(part);
        if (!number || std::isnan(*number)) return defaultValue;
        value[axis++] = *number;
    }
    return value;
}

void SetVector3(std::string_view key, const Vector3& value) {
    SetString(key, fmt::format("{}|{}|{}", value.x, value.y, value.z));
}

void Save() {
    Engine::SettingsStore::Flush();
}

void SaveAtEndOfFrame() {
    Engine::SettingsStore::FlushAtEndOfFrame();
}

}  // namespace UserPrefs
