#pragma once

#include <string>

#include "engine/assets/Template.h"

namespace Vessa {

class Level;

/// Loads a level by address, and keeps only the template that it loaded last.
class AsyncLevelLoader final : public Engine::Component {
public:
    static AsyncLevelLoader& Instance();

    /// Calls back with nothing when the load fails.
    void LoadLevelAsync(std::string prefabPath, Engine::Action<Engine::Ref<Level>> onComplete);

private:
    Engine::Routine Load(std::string prefabPath, Engine::Action<Engine::Ref<Level>> onComplete);

    Engine::Asset<Engine::Template> lastPrefab;
    std::string lastPath;
};

}  // namespace Vessa
