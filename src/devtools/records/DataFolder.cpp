/*
 * Checks the names that the developers' tools pass before they are joined to the data folder's
 * path. The checks go by the text of the name alone; the disk is not asked.
 */
#include "devtools/records/DataFolder.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/Application.h"

namespace DataFolder {

std::optional<std::string> Resolve(std::string_view relativeName) {
    const std::filesystem::path name(relativeName);
    bool leaves = relativeName.empty() || name.is_absolute() || name.has_root_name() ||
                  relativeName.find('\\') != std::string_view::npos;
    // Parts are compared whole, so "a/../b" is turned down here while "a..b" passes;
    // IsPlainFileName refuses both.
    for (const auto& part : name)
        if (part == "..") leaves = true;
    if (leaves) {
        Engine::Log::Error("\"{}\" is not a name inside the data folder; nothing is written there", relativeName);
        return std::nullopt;
    }
    return (std::filesystem::path(Engine::Application::Current().dataPath) / name).string();
}

bool IsPlainFileName(std::string_view fileName) {
    return !fileName.empty() && fileName != "." && fileName.find('/') == std::string_view::npos &&
           fileName.find('\\') == std::string_view::npos && fileName.find("..") == std::string_view::npos;
}

}  // namespace DataFolder
