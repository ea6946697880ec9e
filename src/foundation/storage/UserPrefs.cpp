/*
 * Adds typed and checked values to the basic settings getters and setters, and works out whether
 * the program is newly installed or its version has changed. Dates and vectors are stored as text
 * and parsed on reading; what doesn't parse gives the caller's default. `Init` must run before the
 * version questions are asked, since they only return what it has worked out.
 */
#include "foundation/storage/UserPrefs.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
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
    // The old state must be read before `SetString` below stores the running version, or the key
    // would exist and match every time. Any difference counts as a new version, a step back from
    // "1.2" to "1.1" included. A second call in one run clears both flags.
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

namespace {

template <class Number>
Number GetNumber(std::string_view key, Number defaultValue, double least, double most) {
    if (!HasKey(key)) return defaultValue;
    // A getter gives its fallback for what is not of its kind, so two fallbacks that differ tell that apart.
    double stored = NAN;
    if constexpr (std::is_integral_v<Number>) {
        // A stored 7 answers 7 to both calls; a text answers 0 and 1, and `stored` stays NaN.
        if (GetInt(key, 0) == GetInt(key, 1)) stored = GetInt(key);
    } else {
        stored = GetFloat(key, NAN);
    }
    const bool isNumber = !std::isnan(stored);
    // The bounds are inclusive, and a value outside them is replaced by the default, not clamped.
    if (isNumber && stored >= least && stored <= most) return static_cast<Number>(stored);
    Engine::Log::Warning(R"(The saved "{}" is not a number within {}..{}; it keeps its default, {}.)", key, least, most,
                         defaultValue);
    return defaultValue;
}

}  // namespace

int GetIntWithin(std::string_view key, int defaultValue, double least, double most) {
    return GetNumber(key, defaultValue, least, most);
}

float GetFloatWithin(std::string_view key, float defaultValue, double least, double most) {
    return GetNumber(key, defaultValue, least, most);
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
    // "1|2" has two parts, and "1|x|3" has one that isn't a number; both give the whole default,
    // never a vector read by half.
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
    // Must keep the order and the `|` that `GetVector3` splits on.
    SetString(key, fmt::format("{}|{}|{}", value.x, value.y, value.z));
}

void Save() {
    Engine::SettingsStore::Flush();
}

void SaveAtEndOfFrame() {
    Engine::SettingsStore::FlushAtEndOfFrame();
}

}  // namespace UserPrefs
