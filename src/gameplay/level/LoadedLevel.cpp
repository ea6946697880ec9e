/*
 * Takes one level entry from its template requests to a finished level and on to its release.
 * Callbacks complete the requests in whatever order they arrive. Assemble needs HasAllTemplates to
 * hold first, because it reads the requests' levels directly.
 */
#include "gameplay/level/LoadedLevel.h"

#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/gates/FinishGate.h"

namespace Vessa {

ResourceHandler::LevelCallback LoadedLevel::AddAsyncLoadedLevel() {
    // The callback keeps a reference to this element, which a std::list leaves in place when more
    // requests are added.
    AsyncLoadedLevel& request = asyncLoadedLevels.emplace_back();
    return {request, [&request](Engine::Ref<Level> loaded) {
                request.level = loaded;
                request.loadingFinished = true;
            }};
}

bool LoadedLevel::IsAsyncLoadingComplete() const {
    return std::ranges::all_of(asyncLoadedLevels, &AsyncLoadedLevel::loadingFinished);
}

bool LoadedLevel::HasAllTemplates() const {
    // An empty list would pass all_of, but Assemble needs a first request.
    return !asyncLoadedLevels.empty() && std::ranges::all_of(asyncLoadedLevels, [](const AsyncLoadedLevel& request) {
        return request.level != nullptr;
    });
}

void LoadedLevel::Assemble() {
    if (auto* composite = dynamic_cast<CompositeLevel*>(level.Get())) {
        for (const AsyncLoadedLevel& request : asyncLoadedLevels) composite->AddLevel(request.level);
    } else {
        level = asyncLoadedLevels.front().level;
    }
    asyncLoadedLevels.clear();
}

void LoadedLevel::Unload() {
    for (const AsyncLoadedLevel& request : std::exchange(asyncLoadedLevels, {})) {
        if (request.level) request.level->Destroy();
    }
    if (const auto loaded = std::exchange(level, {})) loaded->Destroy();
    ResourceHandler::ReleaseFinishGate(std::exchange(finishGate, {}));
    ResourceHandler::ReleaseFinishGate(std::exchange(startGate, {}));
}

}  // namespace Vessa
