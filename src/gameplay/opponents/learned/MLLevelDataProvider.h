#pragma once

#include <cfloat>

#include "engine/core/Ref.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/PointsPath.h"
#include "gameplay/level/Space.h"

namespace Engine {
class Collider;
}

namespace Vessa {
class Level;
}

namespace Vessa::AI {

/// What the race environment asks about one loaded race level, the start grid of the opponents among it.
class MLLevelDataProvider {
public:
    explicit MLLevelDataProvider(Engine::Ref<Level> level) : currentLevel(std::move(level)) {}

    /// Index 0 is the start; asked again within a second, it gives the next place of the start grid instead.
    OrientedPoint GetSpawnPointByIndex(int index, Space space);
    /// In the world: ten places 1.2 m apart across the start, further rows 1.2 m behind.
    [[nodiscard]] OrientedPoint GetStartLocationForCompositeLevel(int pos) const;
    [[nodiscard]] OrientedPoint GetSpawnPointByCollider(const Engine::Collider* collider, Space space) const;
    /// The stored spawn point nearest behind `z`, compared in the level's own frame; none when there is none.
    [[nodiscard]] OrientedPoint GetSpawnpointClosesteToZ(float z, Space space) const;
    [[nodiscard]] int GetSpawnpointNumber(const Engine::Collider* collider, bool isPlayer) const;
    [[nodiscard]] float GetStartToFinishProgress(const Vector3& position) const;
    [[nodiscard]] PointsPaths CameraPaths() const;
    [[nodiscard]] const Engine::Ref<Level>& CurrentLevel() const { return currentLevel; }
    void ReleaseReferences() { currentLevel = nullptr; }

private:
    Engine::Ref<Level> currentLevel;
    float timeOnLastStartPointRequest = FLT_MAX;
    int consecutiveRequests = 0;
};

}  // namespace Vessa::AI
