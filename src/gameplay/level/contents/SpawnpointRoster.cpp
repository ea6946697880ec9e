/*
 * Finds a level's spawnpoints by collider or number, and decides which stay available by switching
 * their objects on and off. Nothing is taken out of the list, so its order holds and a spawnpoint
 * switched off can come back. The look-ups for the last and the next one rely on that order. Poses
 * are stored in the level's frame and go through `InSpace` on their way out.
 */
#include "gameplay/level/contents/SpawnpointRoster.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"

namespace Vessa {
namespace {

constexpr int noSpawnpoint = -1;
constexpr int hardestDifficulty = 3;
constexpr float wholeShare = 0.999f;

// Null counts as not available, so the result of `Find` can be passed straight in.
bool IsAvailable(const Spawnpoint* spawnpoint) {
    return spawnpoint && spawnpoint->Object().IsActiveSelf();
}

}  // namespace

Spawnpoint* SpawnpointRoster::Find(const Engine::Collider* collider) const {
    for (Spawnpoint* spawnpoint : spawnpoints) {
        if (spawnpoint && spawnpoint->triggerCollider == collider) return spawnpoint;
    }
    return nullptr;
}

Spawnpoint* SpawnpointRoster::Find(int number) const {
    for (Spawnpoint* spawnpoint : spawnpoints) {
        if (spawnpoint && spawnpoint->spawnpointNumber == number) return spawnpoint;
    }
    return nullptr;
}

int SpawnpointRoster::GetSpawnpointsCount(bool includeInactive) const {
    return static_cast<int>(includeInactive ? std::ssize(spawnpoints)
                                            : std::ranges::count_if(spawnpoints, IsAvailable));
}

void SpawnpointRoster::SetActiveSpawnpoints(bool state) {
    for (const auto& spawnpoint : spawnpoints) spawnpoint->Object().SetActive(state);
}

void SpawnpointRoster::DeactivateLastSpawnpoint() {
    // Compares the places of the refs in the list, not what they point to. The others are switched
    // on, even those that were off before.
    for (const auto& spawnpoint : spawnpoints) spawnpoint->Object().SetActive(&spawnpoint != &spawnpoints.back());
}

// With five spawnpoints, 0 keeps both ends on, 1 turns off the first, 2 turns off both ends, and 3
// or more leaves just the third. Below 3 those between the ends aren't touched, so they don't come
// back here after a 3.
void SpawnpointRoster::SetDifficulty(int difficulty) {
    if (spawnpoints.empty()) return;
    const std::size_t count = spawnpoints.size();
    const bool hasMiddle = count > 2;
    if (difficulty >= hardestDifficulty) {
        // The division rounds down, so four spawnpoints keep index 1. With one or two there is no
        // middle and all go off.
        for (std::size_t i = 0; i < count; ++i) spawnpoints[i]->Object().SetActive(hasMiddle && i == (count - 1) / 2);
        return;
    }
    spawnpoints.front()->Object().SetActive(difficulty == 0);
    if (hasMiddle) spawnpoints.back()->Object().SetActive(difficulty != 2);
}

void SpawnpointRoster::KeepShareOfSpawnpoints(float share, int seed) {
    SetActiveSpawnpoints(true);
    const int count = GetSpawnpointsCount(true);
    // Five at a share of 0.6 keep 3, which leaves a surplus of 2. The cap stops a negative share
    // from removing more than there are.
    const int surplus = std::min(count, count - Math::RoundToInt(static_cast<float>(count) * share));
    if (share >= wholeShare) return;

    // The same seed gives the same choice for the same list and share.
    const Engine::Random::ScopedSeed seeded(seed);
    // A copy, so that drawing without repeats doesn't disturb the roster itself.
    auto candidates = spawnpoints;
    for (int removed = 0; removed < surplus; ++removed) {
        // The last one goes first, without a draw. Each later draw is among those left: of five,
        // index 4 goes, then one of the remaining four.
        const int index = removed == 0 ? count - 1 : Engine::Random::Range(0, count - removed);
        const auto chosen = candidates.begin() + index;
        (*chosen)->Object().SetActive(false);
        candidates.erase(chosen);
    }
}

OrientedPoint SpawnpointRoster::GetSpawnpoint(const Engine::Collider* collider, Space space) const {
    if (const Spawnpoint* found = Find(collider)) return InSpace(found->spawnPoint, space);
    Engine::Log::Error("GetSpawnpoint() -> No spawnpoint found for collider: {}", collider ? collider->Name() : "");
    return OrientedPoint::zero;
}

OrientedPoint SpawnpointRoster::GetSpawnpointByNumber(int number, Space space) const {
    if (const Spawnpoint* found = Find(number)) return InSpace(found->spawnPoint, space);
    Engine::Log::Error("GetSpawnpoint() -> No spawnpoint found for number: {}", number);
    return OrientedPoint::none;
}

bool SpawnpointRoster::IsSpawnpointAvailable(int number) const {
    return IsAvailable(Find(number));
}

int SpawnpointRoster::GetSpawnpointNumber(const Engine::Collider* collider) const {
    const Spawnpoint* found = Find(collider);
    return found ? found->spawnpointNumber : noSpawnpoint;
}

int SpawnpointRoster::GetLastSpawnPointNumber() const {
    return spawnpoints.empty() ? noSpawnpoint : spawnpoints.back()->spawnpointNumber;
}

int SpawnpointRoster::GetLastAvailableSpawnPointNumber() const {
    const auto last = std::find_if(spawnpoints.rbegin(), spawnpoints.rend(), IsAvailable);
    return last == spawnpoints.rend() ? noSpawnpoint : (*last)->spawnpointNumber;
}

int SpawnpointRoster::GetNextSpawnpointNumber(int number) const {
    for (const Spawnpoint* spawnpoint : spawnpoints) {
        // Takes the first match in list order, which is the nearest one ahead only while numbers
        // rise along the list.
        if (IsAvailable(spawnpoint) && spawnpoint->spawnpointNumber > number) return spawnpoint->spawnpointNumber;
    }
    return noSpawnpoint;
}

void SpawnpointRoster::SetSpawnpointActivated(const Engine::Collider* collider, bool state) {
    if (Spawnpoint* found = Find(collider)) found->SetActivated(state);
}

void SpawnpointRoster::SetSpawnpointActivated(int number, bool state) {
    for (Spawnpoint* spawnpoint : spawnpoints) {
        // Doesn't stop at the first match, so spawnpoints that share a number are all set.
        if (spawnpoint && spawnpoint->spawnpointNumber == number) spawnpoint->SetActivated(state);
    }
}

}  // namespace Vessa
