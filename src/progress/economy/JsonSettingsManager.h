#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"

/// The designers' settings files among the assets. An empty path means the default folder.
namespace Vessa::JsonSettingsManager {

inline constexpr std::string_view defaultLoadPath = "Settings/";
inline constexpr std::string_view defaultSavePath = "assets/Settings/";

/// Throws `Engine::DataError` when the file is missing or does not parse.
Engine::Json Load(std::string_view name, std::string_view path = {});
/// For the settings editors: writes below the working folder.
void Save(std::string_view data, std::string_view name, std::string_view path = {});

template <class Record>
void Read(std::string_view name, Record& record, std::string_view path = {}) {
    Engine::ReadValue(record, Load(name, path));
}

template <class Record>
void Write(std::string_view name, const Record& record, std::string_view path = {}) {
    Save(Engine::WriteValue(record).Dump(2), name, path);
}

}  // namespace Vessa::JsonSettingsManager
