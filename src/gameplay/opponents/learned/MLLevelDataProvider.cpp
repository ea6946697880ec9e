/*
 * Answers the race's questions about one level by passing them to Level and adding two things of
 * its own, the start grid and the search for a spawn point by z. Only the start requests keep
 * state, a time and a counter. Once the level is released, the queries answer none, -1, 0 or empty
 * paths.
 */
#include "gameplay/opponents/learned/MLLevelDataProvider.h"

#include <cmath>

#include "engine/core/Time.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"

namespace Vessa::AI {
namespace {

constexpr int gridColumns = 10;
constexpr float gridSpacing = 1.2f;        // m
constexpr float gridLeftmost = -4.8f;      // m
constexpr float consecutiveWithin = 1.0f;  // s

}  // namespace

OrientedPoint MLLevelDataProvider::GetSpawnPointByIndex(int index, Space space) {
    if (!currentLevel) return OrientedPoint::none;
    if (index != 0) return currentLevel->GetSpawnpointByNumber(index, space);
    OrientedPoint point = currentLevel->GetStartSpawnPoint(space);
    const float now = Engine::Time::Now();
    // The window slides, as every start request renews the time. After a longer pause a request
    // gets the start itself and clears the counter; the next ones within a second of each other
    // get grid places 0, 1, 2 and so on.
    if (now - timeOnLastStartPointRequest < consecutiveWithin) {
        point = GetStartLocationForCompositeLevel(consecutiveRequests);
        ++consecutiveRequests;
    } else {
        consecutiveRequests = 0;
    }
    timeOnLastStartPointRequest = now;
    return point;
}

OrientedPoint MLLevelDataProvider::GetStartLocationForCompositeLevel(int pos) const {
    if (!currentLevel) return OrientedPoint::none;
    const OrientedPoint start = currentLevel->GetStartSpawnPoint(Space::World);
    // Place 13 is column 3 of row 1: x = 3 * 1.2 - 4.8 = -1.2 and z = -1.2. Columns run from -4.8
    // to 6.0. The offsets are in the start's own frame, so the grid turns with it.
    const float x = static_cast<float>(pos % gridColumns) * gridSpacing + gridLeftmost;
    const float z = -gridSpacing * std::floor(static_cast<float>(pos) / gridColumns);
    return start.TransformOrientedPoint(OrientedPoint({x, 0.0f, z}, Math::identity));
}

OrientedPoint MLLevelDataProvider::GetSpawnPointByCollider(const Engine::Collider* collider, Space space) const {
    if (!currentLevel || !collider) return OrientedPoint::none;
    const OrientedPoint local = currentLevel->GetSpawnpoint(collider, Space::Self);
    return space == Space::World ? currentLevel->TransformOrientedPoint(local) : local;
}

OrientedPoint MLLevelDataProvider::GetSpawnpointClosesteToZ(float z, Space space) const {
    if (!currentLevel) return OrientedPoint::none;
    const OrientedPoint* best = nullptr;
    float bestDifference = 0.0f;
    for (const auto& spawnpoint : currentLevel->spawnpoints) {
        if (!spawnpoint) continue;
        const float difference = z - spawnpoint->spawnPoint.position.z;
        // A spawn point exactly at z does not count as behind. With z 50 and points at 10, 30 and
        // 60 the differences are 40, 20 and -10, so the one at 30 wins.
        if (difference > 0.0f && (!best || difference < bestDifference)) {
            best = &spawnpoint->spawnPoint;
            bestDifference = difference;
        }
    }
    if (!best) return OrientedPoint::none;
    return space == Space::World ? currentLevel->TransformOrientedPoint(*best) : *best;
}

int MLLevelDataProvider::GetSpawnpointNumber(const Engine::Collider* collider, bool /*isPlayer*/) const {
    return currentLevel ? currentLevel->GetSpawnpointNumber(collider) : -1;
}

float MLLevelDataProvider::GetStartToFinishProgress(const Vector3& position) const {
    return currentLevel ? currentLevel->GetStartToFinishProgress(position) : 0.0f;
}

PointsPaths MLLevelDataProvider::CameraPaths() const {
    return currentLevel ? currentLevel->GetCameraPaths(Space::World) : PointsPaths{};
}

}  // namespace Vessa::AI
