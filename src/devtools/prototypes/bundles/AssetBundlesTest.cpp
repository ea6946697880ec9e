/*
 * Times the download, loading and unloading of asset bundles and shows the results on an
 * immediate-mode screen. Start sets the folders and the first texts; after that OnGui draws the
 * buttons and runs the chosen operation on the spot, except for downloads, which finish in a
 * callback. Level loads pass through LoadFromFile, which hands back a bundle and the object made
 * from it, and the caller keeps both for UnloadLevel. The levels' common bundle is held in one
 * member of its own. Operations leave their times and lists in members that the info panels
 * display.
 */
#include "devtools/prototypes/bundles/AssetBundlesTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Http.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "gameplay/level/Level.h"
#include "services/ServiceSettings.h"

REGISTER_COMPONENT(AssetBundlesTest);

namespace {

float Since(double start) {
    // The difference is taken in double and narrowed afterwards, so short times stay precise even
    // when the program has been running for long.
    return static_cast<float>(Engine::Time::RealtimeSinceStartup() - start);
}

std::string Joined(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

}  // namespace

void AssetBundlesTest::Describe(Engine::Fields& fields) {
    fields("compressedBundleAddress", compressedBundleAddress)("uncompressedBundleAddress", uncompressedBundleAddress);
}

// Start calls this, and so do LoadLevelsCommon and LoadLevel, which therefore find their folders
// even if Start has not run yet.
void AssetBundlesTest::InitPaths() {
    const std::filesystem::path program =
        std::filesystem::path(Engine::Assets::FullPath("assets")).parent_path().parent_path();
    downloadedAssetsPath = Joined(Engine::Application::Current().dataPath, "Temp/AssetBundles");
    projectAssetsPath = (program / "Temp/AssetBundlesTest/AssetBundles").string();
    streamingAssetsPath = (program / "AssetBundles").string();
}

void AssetBundlesTest::Start() {
    InitPaths();
    localFile = "019_v06.assetbundle";
    // The buttons for levels 1 and 2 read from this folder, so they use the bundles delivered with
    // the program and not the downloaded ones.
    assetBundlesPath = streamingAssetsPath;
    availableAssetBundles = PrintAvailableAssetBundles();
    UpdateLoadedAssetBundles();
}

std::string AssetBundlesTest::PrintAvailableAssetBundles() {
    std::string text = "Available Asset Bundles:";
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // With the error code passed in, a missing folder yields an empty range instead of an
    // exception, and the text is then just its heading.
    for (const auto& entry : std::filesystem::directory_iterator(downloadedAssetsPath, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".assetbundle") files.push_back(entry.path());
    }
    // Directory iteration has no defined order; sorting keeps the list stable from one refresh to
    // the next.
    std::ranges::sort(files);
    for (const auto& file : files) {
        // Bytes are divided by 1024 twice, so 5242880 bytes are shown as 5.00 MB.
        const double megabytes = static_cast<double>(std::filesystem::file_size(file, error)) / 1024 / 1024;
        text += fmt::format("\n{}\t\t{:.2f} MB", file.filename().string(), megabytes);
    }
    return text;
}

// The text is built anew from the engine's own list, not from this component's members, so it also
// covers bundles loaded elsewhere. Whatever loads or unloads a bundle here has to call it
// afterwards, or the panel shows an old state.
void AssetBundlesTest::UpdateLoadedAssetBundles() {
    loadedAssetBundlesList = "Loaded Asset Bundles:";
    for (const auto& bundle : Engine::AssetBundle::AllLoaded()) {
        loadedAssetBundlesList += "\n" + bundle->Name();
        Engine::Log::Info("Assetbundle: {}", bundle->Name());
    }
}

std::string AssetBundlesTest::PrintAssetStats() {
    assetStats = fmt::format("Stats:\nDownload Time: {:.3f}\nLoad Time: {:.3f}\nUnload Time: {:.3f}", downloadTime,
                             loadTime, unloadTime);
    return assetStats;
}

bool AssetBundlesTest::IsAssetBundleLoaded(std::string_view assetBundleName) {
    return std::ranges::any_of(Engine::AssetBundle::AllLoaded(),
                               [&](const auto& bundle) { return bundle->Name() == assetBundleName; });
}

void AssetBundlesTest::LoadFromFile(const std::string& path, const std::string& fileName, const std::string& assetName,
                                    Bundle& assetBundle, Engine::Ref<Engine::SceneObject>& levelObject,
                                    bool unloadAssetBundleData) {
    const double start = Engine::Time::RealtimeSinceStartup();
    const std::string file = Joined(path, fileName);
    Engine::Log::Info("LoadFromFile path: {}", file);
    Bundle bundle = Engine::AssetBundle::LoadFromFile(file);
    if (!bundle) {
        Engine::Log::Warning("Failed to load AssetBundle!");
        // Both results are cleared on failure, so the caller is not left with the bundle and level
        // of an earlier load. The load time keeps its last value.
        assetBundle = nullptr;
        levelObject = {};
        return;
    }
    // The level is created before the data is unloaded because it is made from an asset in that
    // bundle. The bundle itself is still handed back, as UnloadLevel needs it later. An asset that
    // can't be created leaves the level empty while the bundle counts as loaded.
    levelObject = bundle->Instantiate(assetName);
    if (unloadAssetBundleData) bundle->UnloadData();
    // ClearScene finds the level by this name, so the two must agree.
    if (levelObject) levelObject->SetName("LEVEL");
    assetBundle = bundle;
    loadTime = Since(start);
    UpdateLoadedAssetBundles();
}

AssetBundlesTest::Bundle AssetBundlesTest::LoadLevelsCommon() {
    InitPaths();
    // The downloaded folder comes first, so a downloaded bundle takes precedence over the one
    // delivered with the program.
    for (const std::string& folder : {downloadedAssetsPath, streamingAssetsPath}) {
        if (Bundle bundle = LoadLevelsCommon(folder)) {
            Engine::Log::Info("Loaded levels common asset bundle from path: {}", folder);
            return bundle;
        }
    }
    return nullptr;
}

AssetBundlesTest::Bundle AssetBundlesTest::LoadLevelsCommon(const std::string& path) {
    // A loaded bundle is returned whatever path is asked for; to read it from another folder, it
    // must be unloaded first. IsLoaded is asked too, since the reference alone does not prove that
    // the bundle is still in memory.
    if (levelsCommonAssetBundle && levelsCommonAssetBundle->IsLoaded()) {
        Engine::Log::Warning("Levels common asset bundle already loaded");
        return levelsCommonAssetBundle;
    }
    const double start = Engine::Time::RealtimeSinceStartup();
    const std::string file = Joined(path, "levels_common");
    // A folder without the file is an ordinary case in the search above, so it gives null here
    // without a load being tried.
    levelsCommonAssetBundle = std::filesystem::exists(file) ? Engine::AssetBundle::LoadFromFile(file) : nullptr;
    loadTime = Since(start);
    if (levelsCommonAssetBundle) {
        Engine::Log::Info("Loaded levels common from {}", path);
    } else {
        Engine::Log::Warning("Could not load levels common from {}", path);
    }
    UpdateLoadedAssetBundles();
    return levelsCommonAssetBundle;
}

void AssetBundlesTest::UnloadLevelsCommon() {
    if (levelsCommonAssetBundle && levelsCommonAssetBundle->IsLoaded()) {
        const double start = Engine::Time::RealtimeSinceStartup();
        levelsCommonAssetBundle->Unload(true);
        // Dropping the reference lets the next LoadLevelsCommon read the file again.
        levelsCommonAssetBundle = nullptr;
        loadTime = Since(start);
        Engine::Log::Info("Levels common unloaded");
    } else {
        Engine::Log::Warning("Levels common not loaded");
    }
    UpdateLoadedAssetBundles();
}

Engine::Ref<Engine::SceneObject> AssetBundlesTest::LoadLevel(int levelId, int levelVersion) {
    InitPaths();
    // The number is padded to three digits and the version to two: level 19 in version 6 becomes
    // 019_v06. No extension is added, so the file must be stored under exactly this name.
    const std::string name = fmt::format("{:03}_v{:02}", levelId, levelVersion);
    Bundle bundle;
    Engine::Ref<Engine::SceneObject> level;
    for (const std::string& folder : {downloadedAssetsPath, streamingAssetsPath}) {
        if (!std::filesystem::exists(Joined(folder, name))) continue;
        LoadLevel(folder, name, bundle, level);
        // A file that exists but yields no level does not end the search; the next folder is
        // tried. The caller receives the level alone, as the bundle reference is local to this
        // method.
        if (level) {
            Engine::Log::Info("Level {} loaded from AssetBundle, path: {}", name, folder);
            return level;
        }
    }
    return {};
}

void AssetBundlesTest::LoadLevel(const std::string& path, const std::string& levelName, Bundle& assetBundle,
                                 Engine::Ref<Engine::SceneObject>& levelObject) {
    // The bundle's file and the level asset inside it share one name. The bundle's data is
    // released as soon as the level has been created.
    LoadFromFile(path, levelName, levelName, assetBundle, levelObject, true);
}

void AssetBundlesTest::UnloadLevel(const Bundle& assetBundle, const Engine::Ref<Engine::SceneObject>& levelObject) {
    const double start = Engine::Time::RealtimeSinceStartup();
    // Bundle and level are dealt with independently: if one is missing, a warning is logged and
    // the other is still removed. Both references are const here, so the caller's members are not
    // reset by this method.
    if (assetBundle && assetBundle->IsLoaded()) {
        assetBundle->Unload(true);
        Engine::Log::Info("Level assetbundle unloaded");
    } else {
        Engine::Log::Warning("Level assetbundle not available for unloading");
    }
    if (!levelObject) {
        Engine::Log::Warning("Level not available for unloading");
    } else if (const auto level = levelObject->GetComponent<Vessa::Level>()) {
        // The level is taken down through its own Level component. An object without one stays in
        // the scene and only causes the warning below.
        level->Destroy();
        Engine::Log::Info("Level unloaded");
    } else {
        Engine::Log::Warning("Level game object is not valid");
    }
    unloadTime = Since(start);
    UpdateLoadedAssetBundles();
}

void AssetBundlesTest::UnloadAssetBundle(const Bundle& assetBundle) {
    if (assetBundle) assetBundle->UnloadData();
}

void AssetBundlesTest::BackendCall(const std::string& url) {
    const double start = Engine::Time::RealtimeSinceStartup();
    const std::string address = Vessa::ServiceSettings::BackendAddress();
    // Without a backend address no request is sent, and the last download time stays.
    if (address.empty()) return Engine::Log::Warning("BackendCall failed");
    // Address and path are joined as they stand, so any separator has to be part of one of them.
    Engine::Http::Request request{.url = address + url, .timeoutSeconds = 10};
    // The name goes with its own request: a later download must not rename this one's file.
    const std::string fileName = localFile;
    Engine::Http::Send(*this, std::move(request), [this, start, fileName](const Engine::Http::Response& response) {
        // The time runs from the call to the response and is recorded for failed requests too,
        // before the response is examined.
        downloadTime = static_cast<float>(Engine::Time::RealtimeSinceStartup() - start);
        OnOperationCompleted(response, fileName);
    });
}

void AssetBundlesTest::OnOperationCompleted(const Engine::Http::Response& response, const std::string& fileName) {
    // Anything but status 200 is dropped before the disk is touched, so an error page can't
    // replace a bundle saved earlier. The log prefers the error text and falls back on the status
    // number.
    if (response.status != 200) {
        Engine::Log::Warning("the download of {} failed: {}", fileName,
                             response.error.empty() ? fmt::format("status {}", response.status) : response.error);
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(downloadedAssetsPath, error);
    // Binary mode keeps the bytes as received, without any translation of line ends. An existing
    // file of that name is overwritten.
    std::ofstream file(Joined(downloadedAssetsPath, fileName), std::ios::binary);
    // The flush is part of the test because the stream buffers its output, and a full disk may
    // show only when the buffer is written out. A folder that already exists is not an error.
    if (error || !(file << response.body) || !file.flush()) {
        Engine::Log::Error("Backend response could not be processed {}", Joined(downloadedAssetsPath, fileName));
        return;
    }
    Engine::Log::Info("File saved at: {}", downloadedAssetsPath);
    availableAssetBundles = PrintAvailableAssetBundles();
}

void AssetBundlesTest::ClearScene() {
    if (const auto level = Engine::Scene::Find("LEVEL")) Engine::Destroy(*level);
    Engine::AssetBundle::UnloadAll(true);
    // UnloadAll has just taken this bundle as well, so the reference is dropped and the next load
    // starts from the file.
    levelsCommonAssetBundle = nullptr;
    UpdateLoadedAssetBundles();
}

void AssetBundlesTest::OnGui() {
    using namespace Engine;
    const Vector2 screen = Screen::Size();
    // Two columns that fit a phone held upright as well as a tablet.
    const float a = std::min(0.35f * screen.y, 0.45f * screen.x);
    const float b = 0.1f * screen.y;
    const float left = 0.05f * screen.x;
    Gui::SetFontSize(std::round(screen.y * 0.022f));
    // Places a button by column and row. On a screen of 1000 by 2000, a is 450, b is 200 and left
    // is 50, so column 1, row 3 starts at (500, 600) and measures 432 by 180; the remainder forms
    // the gaps.
    const auto button = [&](float column, float row, std::string_view label) {
        return Gui::Button({left + column * a, row * b, a * 0.96f, b * 0.9f}, label);
    };
    if (button(0, 1, "Download compressed")) {
        // The name must be set before the call, since BackendCall copies it for its own request.
        localFile = "019_v06c.assetbundle";
        BackendCall(compressedBundleAddress);
    }
    if (button(0, 2, "Download uncompressed")) {
        localFile = "019_v06u.assetbundle";
        BackendCall(uncompressedBundleAddress);
    }
    if (button(1, 1, "Instantiate compressed")) {
        // Both instantiate buttons load the same asset from different files into the same pair of
        // members, so the load times can be compared. A second press replaces the references to
        // the first level.
        LoadFromFile(downloadedAssetsPath, "019_v06c.assetbundle", "019_v06", level19AssetBundle, level19GameObject,
                     true);
    }
    if (button(1, 2, "Instantiate uncompressed")) {
        LoadFromFile(downloadedAssetsPath, "019_v06u.assetbundle", "019_v06", level19AssetBundle, level19GameObject,
                     true);
    }
    if (button(0, 3, "Load levels common")) LoadLevelsCommon();
    if (button(1, 3, "Unload levels common")) UnloadLevelsCommon();
    if (button(0, 4, "Load level 1")) {
        // Loading again would overwrite the reference to the level in the scene, and the unload
        // button could then no longer reach it.
        if (level1GameObject) {
            Log::Warning("Level already loaded");
        } else {
            LoadFromFile(assetBundlesPath, "001_v08", "001_v08", level1AssetBundle, level1GameObject, true);
        }
    }
    if (button(1, 4, "Unload level 1")) UnloadLevel(level1AssetBundle, level1GameObject);
    if (button(0, 5, "Load level 2")) {
        if (level2GameObject) {
            Log::Warning("Level already loaded");
        } else {
            LoadFromFile(assetBundlesPath, "002_v08", "002_v08", level2AssetBundle, level2GameObject, true);
        }
    }
    if (button(1, 5, "Unload level 2")) UnloadLevel(level2AssetBundle, level2GameObject);

    const Gui::Style info{.align = Vector2{0, 0}};
    Gui::SetFontSize(std::round(screen.y * 0.016f));
    const float infoWidth = (screen.x - 2 * left) / 3;
    const float infoTop = 0.74f * screen.y;
    // The panels end just above the bottom button: with a height of 2000 they start at 1480 and
    // are 300 high, ending at 1780, while the button begins at 1800.
    const float infoHeight = screen.y - infoTop - b * 1.1f;
    // The panels are buttons as well, and pressing one rebuilds its text. That picks up files
    // which were added to or removed from the folder by other means.
    if (Gui::Button({left, infoTop, infoWidth * 0.98f, infoHeight}, availableAssetBundles, info)) {
        availableAssetBundles = PrintAvailableAssetBundles();
    }
    if (Gui::Button({left + infoWidth, infoTop, infoWidth * 0.98f, infoHeight}, loadedAssetBundlesList, info)) {
        UpdateLoadedAssetBundles();
    }
    // The statistics are formatted on every pass, so new times appear without a press.
    if (Gui::Button({left + 2 * infoWidth, infoTop, infoWidth * 0.98f, infoHeight}, PrintAssetStats(), info)) {
        PrintAssetStats();
    }
    Gui::SetFontSize(std::round(screen.y * 0.022f));
    if (Gui::Button({screen.x - a, screen.y - b, a * 0.96f, b * 0.9f}, "Clear scene")) ClearScene();
}
