#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/storage/SettingsStore.h"

/// The game's typed access to the player's saved values. A getter gives its default for a key that is missing or
/// malformed. Nothing reaches the disk before `Save`, a trip to the background or quitting.
namespace UserPrefs {

/// Compares the running version with that of the last run, and stores it.
void Init();
/// What `Init` found: another version ran before this one; none did; and which it was.
bool IsNewVersion();
bool IsNewInstall();
const std::string& PreviousAppVersion();

using Engine::SettingsStore::DeleteAll;
using Engine::SettingsStore::DeleteKey;
using Engine::SettingsStore::GetFloat;
using Engine::SettingsStore::GetInt;
using Engine::SettingsStore::GetString;
using Engine::SettingsStore::HasKey;
using Engine::SettingsStore::SetFloat;
using Engine::SettingsStore::SetInt;
using Engine::SettingsStore::SetString;

/// A number that must lie within `least` .. `most`: one outside, or of another kind, gives the default with a warning
/// that names the key.
int GetIntWithin(std::string_view key, int defaultValue, double least, double most);
float GetFloatWithin(std::string_view key, float defaultValue, double least, double most);

/// Stored as 1 or 0.
bool GetBool(std::string_view key, bool defaultValue = false);
void SetBool(std::string_view key, bool value);

/// Stored as the decimal text of its ticks.
Engine::DateTime GetDate(std::string_view key, Engine::DateTime defaultValue = {});
void SetDate(std::string_view key, Engine::DateTime value);

/// Stored as "x|y|z".
Vector3 GetVector3(std::string_view key, const Vector3& defaultValue = Math::zero);
void SetVector3(std::string_view key, const Vector3& value);

void Save();
/// The same once at the end of this frame, for all that asked in it.
void SaveAtEndOfFrame();

}  // namespace UserPrefs
