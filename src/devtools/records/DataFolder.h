#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Where the developers' tools write: only inside the game's data folder.
namespace DataFolder {

/// The folder or file of that relative name in the data folder, or none, after an error naming it, for a name that
/// would leave it: empty, absolute, with "..", a backslash or a drive.
std::optional<std::string> Resolve(std::string_view relativeName);

/// Whether a single file name stays in its folder: no "/", "\", ".." or empty name.
bool IsPlainFileName(std::string_view fileName);

}  // namespace DataFolder
