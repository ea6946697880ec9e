#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The player's saved values: one flat map of numbers and texts, kept in memory and flushed to settings.json.
/// Reading a key as another kind than it was written gives the fallback.
namespace Engine::SettingsStore {

[[nodiscard]] bool HasKey(std::string_view key);
[[nodiscard]] std::vector<std::string> Keys();

[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
[[nodiscard]] float GetFloat(std::string_view key, float fallback = 0.0f);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file if anything changed, and keeps the one before as a backup.
/// A failure is logged, gives false and leaves the old file whole.
bool Flush();
/// Has the file written once at the end of this frame, however often the frame asks: for a change that must outlive
/// a kill from the frame on, made of several values that are set one after the other.
void FlushAtEndOfFrame();

// For the runtime.

/// Takes the folder for this process alone and reads its store. A damaged file is set aside and the backup is used.
/// Throws when the folder can't be used or another copy of the program has it.
void Open(const std::string& folder);
void Close();
/// Writes the file when this frame asked for it.
void EndFrame();

}  // namespace Engine::SettingsStore
