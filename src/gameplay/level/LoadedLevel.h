#pragma once

#include <list>

#include "gameplay/level/LevelLoading.h"

namespace Vessa {

class FinishGate;

/// The request for one template.
struct AsyncLoadedLevel : Engine::Owner {
    /// Empty while it loads, and when it has failed.
    Engine::Ref<Level> level;
    bool loadingFinished = false;
};

/// One level of a window, from the requests for its templates to its gates.
struct LoadedLevel {
    LoadedLevel(int levelID, int actualLevelID, int extraSections = 0)
        : levelID(levelID), actualLevelID(actualLevelID), extraSections(extraSections) {}

    /// Adds a request and gives the callback that completes it.
    ResourceHandler::LevelCallback AddAsyncLoadedLevel();
    bool IsAsyncLoadingComplete() const;
    /// Whether the completed requests make a whole level.
    bool HasAllTemplates() const;
    /// Makes the level out of what the requests have brought.
    void Assemble();
    /// Destroys whatever it has loaded, and hands its gates back.
    void Unload();

    int levelID;
    /// The id of the content that is played for it.
    int actualLevelID;
    int extraSections;
    /// An inactive entry is about to be unloaded.
    bool active = true;
    bool initialized = false;
    /// A composite is there from the request on; any other level once it is assembled.
    Engine::Ref<Level> level;
    Engine::Ref<FinishGate> finishGate;
    /// Only level 1 has one.
    Engine::Ref<FinishGate> startGate;
    std::list<AsyncLoadedLevel> asyncLoadedLevels;
};

}  // namespace Vessa
