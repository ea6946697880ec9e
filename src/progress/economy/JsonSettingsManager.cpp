/*
 * Turns a settings name and folder into a JSON asset to read or a file to write. Load takes the
 * name as given, while Save adds ".json" itself.
 */
#include "progress/economy/JsonSettingsManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "foundation/storage/FileHandler.h"

namespace Vessa::JsonSettingsManager {

Engine::Json Load(std::string_view name, std::string_view path) {
    // The two parts are joined as they stand, so a path passed in needs its own closing slash.
    return Engine::Assets::LoadJson(fmt::format("{}{}", path.empty() ? defaultLoadPath : path, name));
}

void Save(std::string_view data, std::string_view name, std::string_view path) {
    const std::string folder(path.empty() ? defaultSavePath : path);
    Engine::Log::Info("Writing settings file [{}] to {}", name, folder);
    // A failed write is logged but not reported to the caller.
    if (!FileHandler::SaveFile(folder, fmt::format("{}.json", name), data)) {
        Engine::Log::Error("Cannot write {}{}.json", folder, name);
    }
}

}  // namespace Vessa::JsonSettingsManager
