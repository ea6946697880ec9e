#include "devtools/playtest/SceneCourse.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "foundation/resources/LevelNames.h"
#include "gameplay/authoring/LevelEditorPublicEvents.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelManager.h"
#include "progress/economy/EconomySettings.h"

namespace Vessa {
namespace {
constexpr int lastWholeLevel = 20;  // the campaign's levels after it are put together from sections
}  // namespace

REGISTER_COMPONENT(SceneCourse);

void SceneCourse::Awake() {
    LevelEditorPublicEvents::OnLoadExistingLevel.Add(*this, &SceneCourse::Lay);
}

void SceneCourse::OnDestroy() {
    LevelEditorPublicEvents::OnLoadExistingLevel.RemoveAll(*this);
}

void SceneCourse::Lay() {
    if (laid) return;
    LevelMetadata metadata;
    if (!ResourceHandler::TryParseLevelSceneName(Engine::Scene::ActiveName(), metadata)) {
        return Engine::Log::Error("The scene \"{}\" does not read as a level", Engine::Scene::ActiveName());
    }
    laid = true;
    const bool composed = metadata.levelPrefix.empty() && metadata.levelID > lastWholeLevel;
    const Engine::Ref<Level> level =
        composed
            ? LevelManager::Debug_LoadLevel(metadata.levelID, EconomySettings::GetActualLevelID(metadata.levelID), {})
            : ResourceHandler::LoadLevel(metadata);
    if (!level) return;
    // What the scene sets under its course, such as a races playtest's start points, stands in the course's frame,
    // and goes with the level wherever a race lays it.
    std::vector<Engine::Transform*> placed;
    for (int i = 0; i < GetTransform().ChildCount(); ++i) placed.push_back(&GetTransform().Child(i));
    level->GetTransform().SetParent(&GetTransform(), false);
    for (Engine::Transform* child : placed) child->SetParent(&level->GetTransform(), false);
}

}  // namespace Vessa
