#pragma once

#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/spawners/SpawnSchedule.h"

namespace Vessa {

/// Base of the portals that keep letting things out while the level runs, each on a `SpawnSchedule` of its own: the
/// level's start sets the schedule going from its delay, a reset silences it, and every release is a `Spawn`.
class ScheduledSpawner : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    /// Lets one out now.
    virtual void Spawn() = 0;
    /// How many it has let out since the level started.
    [[nodiscard]] int Releases() const { return releases; }
    [[nodiscard]] const SpawnSchedule& Schedule() const { return schedule; }

    float delay = 0.0f;              // s after the level starts
    float interval = 1.0f;           // s between releases
    float intervalVariation = 1.0f;  // s that a release may come early or late
    std::vector<Engine::Ref<Engine::Collider>> colliders;

protected:
    void OnLevelStart() override;
    void OnLevelReset() override { schedule.Stop(); }
    void OnLevelEnablePhysics(bool state) override;
    /// For a kind's `Spawn`, once it has let one out.
    void CountRelease() { ++releases; }

private:
    void FixedUpdate() override;

    SpawnSchedule schedule;
    int releases = 0;
};

}  // namespace Vessa
