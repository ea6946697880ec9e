#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/level/contents/LevelFrame.h"

namespace Vessa {

class Spawnpoint;

/// A level's spawnpoints, in course order. One is *available* while its object is active, and *activated* once the
/// ball has reached it. Look-ups of a number give -1 when they find none.
class SpawnpointRoster : public virtual LevelFrame {
public:
    int GetSpawnpointsCount(bool includeInactive) const;
    int GetNumberOfSpawnPoints_Debug(bool countOnlyActive) const { return GetSpawnpointsCount(!countOnlyActive); }

    void SetActiveSpawnpoints(bool state);
    void DeactivateLastSpawnpoint();
    /// The harder the level, the fewer spawnpoints stay available.
    void SetDifficulty(int difficulty);

    /// Logs an error and gives zero for a stranger's collider.
    OrientedPoint GetSpawnpoint(const Engine::Collider* collider, Space space) const;
    /// Logs an error and gives none for an unknown number.
    OrientedPoint GetSpawnpointByNumber(int number, Space space) const;
    bool HaveSpawnpoint(const Engine::Collider* collider) const { return Find(collider) != nullptr; }
    bool IsSpawnpointAvailable(int number) const;
    int GetSpawnpointNumber(const Engine::Collider* collider) const;
    int GetLastSpawnPointNumber() const;
    int GetLastAvailableSpawnPointNumber() const;
    int GetNextSpawnpointNumber(int number) const;

    void SetSpawnpointActivated(const Engine::Collider* collider, bool state);
    void SetSpawnpointActivated(int number, bool state);

    std::vector<Engine::Ref<Spawnpoint>> spawnpoints;

protected:
    ~SpawnpointRoster() = default;

    /// Keeps this share of them available: never the last, the others by lot.
    void KeepShareOfSpawnpoints(float share, int seed);

private:
    Spawnpoint* Find(const Engine::Collider* collider) const;
    Spawnpoint* Find(int number) const;
};

}  // namespace Vessa
