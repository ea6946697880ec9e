/*
 * Keeps the common bundle and the last loaded level in one shared Loaded record, which the load
 * and unload functions work on. A level's name, made from its id, version and prefix, gives both
 * the bundle's path and the template's address. UnloadLevel works from the record that LoadLevel
 * left, not from an argument.
 */
#include "gameplay/level/AssetBundlesHandler.h"

#include "engine/runtime/PerRun.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"

namespace AssetBundlesHandler {
namespace {

struct Loaded {
    std::optional<Engine::Json> commonBundle;
    std::string levelAddress;
    Engine::Ref<Engine::SceneObject> levelObject;
};

std::string BundlePath(std::string_view name) {
    return fmt::format("{}/{}", FOLDER_LEVEL_BUNDLES, name);
}

}  // namespace

std::string GetStreamingAssetsLevelBundlesPath() {
    return Engine::Assets::FullPath(FOLDER_LEVEL_BUNDLES);
}

// Appends .json itself, so the path comes without it; a file that can't be read or parsed counts
// as not available.
bool IsAssetBundleAvailableForLoading(std::string_view bundlePath) {
    const auto text = Engine::Assets::ReadFile(fmt::format("{}.json", bundlePath));
    return text && Engine::Json::TryParse(*text);
}

void LoadLevelsCommon() {
    auto& bundle = Engine::PerRun<Loaded>().commonBundle;
    if (bundle) return Engine::Log::Warning("levels_common asset bundle already loadded");
    bundle = Engine::Assets::FindJson(BundlePath(ASSETBUNDLE_LEVELS_COMMON));
}

void UnloadLevelsCommon() {
    Engine::PerRun<Loaded>().commonBundle.reset();
}

Engine::Ref<Engine::SceneObject> LoadLevel(int levelID, int version, std::string_view prefix) {
    const std::string name = ResourceHandler::GetLevelResourceName(levelID, version, prefix);
    // For a level named 001_v01 this gives LevelBundles/001_v01#001_v01.
    const std::string address = fmt::format("{}#{}", BundlePath(name), name);
    const auto object = ResourceHandler::TryLoadObject(address, "LEVEL");
    // A failed load leaves the record of the previous level as it was, so UnloadLevel still acts
    // on that one.
    if (object) {
        Engine::PerRun<Loaded>().levelAddress = address;
        Engine::PerRun<Loaded>().levelObject = object;
    }
    return object;
}

void UnloadLevel() {
    const Loaded& loaded = Engine::PerRun<Loaded>();
    Engine::Assets::UnloadIfUnused(loaded.levelAddress);
    if (!loaded.levelObject) return Engine::Log::Warning("Level not available for unloading");
    const auto level = loaded.levelObject->GetComponent<Vessa::Level>();
    if (!level) return Engine::Log::Warning("Level game object is not valid");
    Engine::Log::Info("Level {} unloaded", level->id);
    level->Destroy();
}

}  // namespace AssetBundlesHandler
