#include "gameplay/level/AsyncLevelLoader.h"

#include "foundation/resources/AssetLoadDiagnostics.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"

namespace Vessa {

AsyncLevelLoader& AsyncLevelLoader::Instance() {
    static Engine::Ref<AsyncLevelLoader> instance;
    if (!instance) instance = ResourceHandler::CreateComponent<AsyncLevelLoader>("AsyncLevelLoader");
    return *instance;
}

void AsyncLevelLoader::LoadLevelAsync(std::string prefabPath, Engine::Action<Engine::Ref<Level>> onComplete) {
    StartRoutine(Load(std::move(prefabPath), std::move(onComplete)));
}

Engine::Routine AsyncLevelLoader::Load(std::string prefabPath, Engine::Action<Engine::Ref<Level>> onComplete) {
    const auto request =
        AssetLoadDiagnostics::LoadAssetAsync<Engine::Template>(prefabPath, "AsyncLevelLoader.LoadLevelAsyncCo");
    lastPrefab = co_await request;
    Engine::Assets::UnloadIfUnused(std::exchange(lastPath, prefabPath));
    Engine::Ref<Level> level;
    if (lastPrefab) {
        Engine::SceneObject& instance = lastPrefab->Instantiate();
        level = instance.GetComponent<Level>();
        // A template that is no level is not left lying in the scene.
        if (!level) Engine::Destroy(instance);
    }
    // A failed load is answered too, with nothing, so that no caller waits for a level that will never come.
    if (!level) Engine::Log::Error("Level prefab not found: {}", prefabPath);
    onComplete(level);
}

}  // namespace Vessa
