/*
 * Offers levels and sections in two ways, returned at once or delivered later to a callback,
 * together with the release that ends the life of either kind.
 */
#pragma once

#include <string_view>

#include "engine/core/Action.h"
#include "engine/core/Ref.h"
#include "foundation/resources/LevelMetadata.h"

class LevelPrefabManager;

namespace Engine {
class SceneObject;
}

namespace Vessa {
class Level;
}

/// Levels and sections by name. One that can't be loaded is logged and comes as nothing.
namespace ResourceHandler {

using LevelCallback = Engine::Action<Engine::Ref<Vessa::Level>>;

LevelPrefabManager& LevelPrefabs();

// The metadata's pool name is used only when it describes a section.
Engine::Ref<Vessa::Level> LoadLevel(const LevelMetadata& metadata);
// For whole levels, which belong to no pool.
Engine::Ref<Vessa::Level> LoadLevel(int levelID, int version, std::string_view prefix);
Engine::Ref<Vessa::Level> LoadLevel(int levelID, int version, std::string_view sectionType, int sectionNumber,
                                    std::string_view poolName);
// The other immediate overloads end here. The result may be null, so check it before use.
Engine::Ref<Vessa::Level> LoadLevel(std::string_view templateName, std::string_view poolName);

// These call back in the next frame.
void LoadLevelAsync(const LevelMetadata& metadata, const LevelCallback& onComplete, std::string_view context = {});
void LoadLevelAsync(int levelID, int version, std::string_view prefix, const LevelCallback& onComplete,
                    std::string_view context = {});
void LoadLevelAsync(int levelID, int version, std::string_view sectionType, int sectionNumber,
                    std::string_view poolName, const LevelCallback& onComplete, std::string_view context = {});
// The other deferred overloads end here.
void LoadLevelAsync(std::string_view templateName, std::string_view poolName, const LevelCallback& onComplete,
                    std::string_view context = {});

// Takes the level's root object. For a level in play call `Level::Destroy` instead, which first
// returns pooled objects and tells the parts.
void ReleaseLevel(Engine::SceneObject* levelObject);

}  // namespace ResourceHandler
