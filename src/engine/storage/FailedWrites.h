#pragma once

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

/// What the game says when a file of the player's data cannot be written: one line that names the file and the
/// reason, and nothing more until the file has been written again. When a folder refuses several of its files for one
/// reason, the first line says it for all of them, unless a later one is worse than a warning.
namespace Engine::FailedWrites {

/// Logs "Cannot save FILE: REASON" at `level`, unless it has been said already.
void Report(const std::filesystem::path& file, const std::error_code& reason, Log::Level level);
/// The file was written: a failure after this is said again.
void Written(const std::filesystem::path& file);

}  // namespace Engine::FailedWrites
