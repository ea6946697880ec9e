/*
 * Steps a SpawnSchedule in the fixed update and calls the kind's Spawn whenever a release is due.
 */
#include "gameplay/obstacles/spawners/ScheduledSpawner.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Vessa {
namespace {

float Jitter(float variation) {
    return Engine::Random::Range(-variation, variation);
}

}  // namespace

void ScheduledSpawner::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("delay", delay)("interval", interval)("intervalVariation", intervalVariation)("colliders", colliders);
}

// The settings are copied to the schedule here, so a change to delay or interval while the level
// runs waits for the next start.
void ScheduledSpawner::OnLevelStart() {
    schedule.delay = delay;
    schedule.interval = interval;
    schedule.intervalVariation = intervalVariation;
    schedule.Start(Engine::Time::Now());
    releases = 0;
}

void ScheduledSpawner::OnLevelEnablePhysics(bool state) {
    SwitchColliders(colliders, state);
}

void ScheduledSpawner::FixedUpdate() {
    // Lets out at most one object per fixed update.
    if (schedule.Step(Engine::Time::Now(), Engine::Time::FixedDeltaTime(), Jitter)) Spawn();
}

}  // namespace Vessa
