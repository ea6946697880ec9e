/*
 * Turns a name, a set of numbers or metadata into the address of a level prefab and has it
 * instantiated. The overloads only work out a template name and a pool name and end in one of two
 * functions, one that returns the level at once and one that reports through a callback. Loading
 * and releasing go through the same manager, which knows the instances it made.
 */
#include "gameplay/level/LevelLoading.h"

#include "engine/runtime/PerRun.h"
#include "foundation/resources/LevelNames.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelPrefabManager.h"

namespace ResourceHandler {
namespace {

// A pool name counts only for a section; for a plain level it is ignored even if the metadata has
// one. The view owns no text, so the metadata must outlive it.
std::string_view PoolOf(const LevelMetadata& metadata) {
    return metadata.sectionType == LevelSectionType::none ? std::string_view() : metadata.sectionPoolName;
}

}  // namespace

// One manager for the whole run, shared by every load and release.
LevelPrefabManager& LevelPrefabs() {
    return Engine::PerRun<LevelPrefabManager>();
}

Engine::Ref<Vessa::Level> LoadLevel(const LevelMetadata& metadata) {
    return LoadLevel(metadata.GetLevelPrefabName(), PoolOf(metadata));
}

Engine::Ref<Vessa::Level> LoadLevel(int levelID, int version, std::string_view prefix) {
    return LoadLevel(GetLevelResourceName(levelID, version, prefix), {});
}

Engine::Ref<Vessa::Level> LoadLevel(int levelID, int version, std::string_view sectionType, int sectionNumber,
                                    std::string_view poolName) {
    return LoadLevel(GetLevelResourceName(levelID, version, sectionType, sectionNumber), poolName);
}

// Blocks until the prefab is there. The instance takes the template's name, and the caller still
// has to place it with `Init`.
Engine::Ref<Vessa::Level> LoadLevel(std::string_view templateName, std::string_view poolName) {
    const std::string address = GetLevelAddress(templateName, poolName);
    const auto instance = LevelPrefabs().InstantiateManualSync(address, nullptr);
    const auto level = instance ? instance->GetComponent<Vessa::Level>() : nullptr;
    if (level) {
        instance->SetName(std::string(templateName));
    } else {
        Engine::Log::Error("Level prefab not found: {}", address);
        // An instance without a `Level` component is handed back here, because the caller gets
        // null and would have nothing to release.
        ReleaseLevel(instance);
    }
    return level;
}

void LoadLevelAsync(const LevelMetadata& metadata, const LevelCallback& onComplete, std::string_view context) {
    LoadLevelAsync(metadata.GetLevelPrefabName(), PoolOf(metadata), onComplete, context);
}

void LoadLevelAsync(int levelID, int version, std::string_view prefix, const LevelCallback& onComplete,
                    std::string_view context) {
    LoadLevelAsync(GetLevelResourceName(levelID, version, prefix), {}, onComplete, context);
}

void LoadLevelAsync(int levelID, int version, std::string_view sectionType, int sectionNumber,
                    std::string_view poolName, const LevelCallback& onComplete, std::string_view context) {
    LoadLevelAsync(GetLevelResourceName(levelID, version, sectionType, sectionNumber), poolName, onComplete, context);
}

void LoadLevelAsync(std::string_view templateName, std::string_view poolName, const LevelCallback& onComplete,
                    std::string_view context) {
    // The context labels the request; an empty one gets a general label.
    LevelPrefabs().InstantiateTrackedAsync(GetLevelAddress(templateName, poolName), nullptr, onComplete,
                                           context.empty() ? "ResourceHandler.LoadLevelAsync" : context);
}

// `Level::Destroy` ends here, so a level that was loaded by any function above is normally
// released through itself.
void ReleaseLevel(Engine::SceneObject* levelObject) {
    LevelPrefabs().Release(levelObject);
}

}  // namespace ResourceHandler
