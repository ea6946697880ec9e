#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/scene/Component.h"

namespace Engine::Http {
struct Response;
}

/// A test screen for level bundles: downloads the compressed and the plain build of a level from the backend into the
/// data folder, makes the level from a downloaded bundle, loads and unloads the shared bundle and two levels from the
/// bundles beside the program, and shows the files, the bundles in memory and how long each step took.
class AssetBundlesTest final : public Engine::Component {
public:
    using Bundle = std::shared_ptr<Engine::AssetBundle>;

    void Describe(Engine::Fields& fields) override;

    static void InitPaths();
    static std::string PrintAvailableAssetBundles();
    static void UpdateLoadedAssetBundles();
    std::string PrintAssetStats();
    static bool IsAssetBundleLoaded(std::string_view assetBundleName);

    static void LoadFromFile(const std::string& path, const std::string& fileName, const std::string& assetName,
                             Bundle& assetBundle, Engine::Ref<Engine::SceneObject>& levelObject,
                             bool unloadAssetBundleData);
    static Bundle LoadLevelsCommon();
    static Bundle LoadLevelsCommon(const std::string& path);
    static void UnloadLevelsCommon();
    static Engine::Ref<Engine::SceneObject> LoadLevel(int levelId, int levelVersion);
    static void LoadLevel(const std::string& path, const std::string& levelName, Bundle& assetBundle,
                          Engine::Ref<Engine::SceneObject>& levelObject);
    void UnloadLevel(const Bundle& assetBundle, const Engine::Ref<Engine::SceneObject>& levelObject);
    static void UnloadAssetBundle(const Bundle& assetBundle);
    /// Each download is saved under the name that it was started with, however many follow it.
    void BackendCall(const std::string& url);

    static inline std::string downloadedAssetsPath;
    static inline std::string projectAssetsPath;
    static inline std::string streamingAssetsPath;
    static inline std::string assetBundlesPath;
    static inline Bundle levelsCommonAssetBundle;
    static inline std::string loadedAssetBundlesList;
    static inline float loadTime = 0;

    /// Where the backend hands out the two builds of level 19.
    std::string compressedBundleAddress = "/bundles/019_v06c.assetbundle";
    std::string uncompressedBundleAddress = "/bundles/019_v06u.assetbundle";
    std::string localFile;
    Bundle level1AssetBundle, level2AssetBundle, level19AssetBundle;
    Engine::Ref<Engine::SceneObject> level1GameObject, level2GameObject, level19GameObject;
    std::string assetStats;
    std::string availableAssetBundles;
    float downloadTime = 0;
    float unloadTime = 0;

private:
    void Start() override;
    void OnGui() override;
    void OnOperationCompleted(const Engine::Http::Response& response, const std::string& fileName);
    void ClearScene();
};
