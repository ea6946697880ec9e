#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

/// Loads levels from bundles: JSON files in one folder, whose members are templates by name.
namespace AssetBundlesHandler {

inline constexpr std::string_view FOLDER_LEVEL_BUNDLES = "LevelBundles";
inline constexpr std::string_view ASSETBUNDLE_LEVELS_COMMON = "levels_common";

std::string GetStreamingAssetsLevelBundlesPath();
/// The path is an asset's, such as "LevelBundles/001_v01".
bool IsAssetBundleAvailableForLoading(std::string_view bundlePath);

void LoadLevelsCommon();
void UnloadLevelsCommon();

/// The level's bundle and its template in it are both named after the level. Empty when either is missing.
Engine::Ref<Engine::SceneObject> LoadLevel(int levelID, int version, std::string_view prefix);
/// Destroys the level that was loaded last.
void UnloadLevel();

}  // namespace AssetBundlesHandler
