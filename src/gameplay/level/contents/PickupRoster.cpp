/*
 * Narrows the pickups that a level offers to those asked for, then shows, counts and collects just
 * these. The `Prepare` methods note the choice and the `Setup` methods destroy the rest. Keys and
 * collectables enter their current lists in `Setup`, stars already in `Prepare`. A `Setup` method
 * that runs before its `Prepare` finds nothing chosen and destroys all of its kind.
 */
#include "gameplay/level/contents/PickupRoster.h"

#include <algorithm>

#include "gameplay/pickups/CollectableCoin.h"
#include "gameplay/pickups/CollectableContainer.h"
#include "gameplay/pickups/CollectableKey.h"
#include "gameplay/pickups/CollectableStar.h"

namespace Vessa {

void PickupRoster::DescribePickups(Engine::Fields& fields) {
    fields("collectableContainers", collectableContainers)("collectableKeys", collectableKeys)("collectableStars",
                                                                                               collectableStars);
}

void PickupRoster::PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type) {
    // A group has one type: asking again for the same group replaces the earlier answer.
    activeCollectableGroups[group] = type;
}

void PickupRoster::PrepareActiveCollectableKey(int difficulty, int /*ignored*/) {
    // Difficulties add up over several calls, and one asked for twice is noted once.
    if (std::ranges::count(activeCollectableKeys, difficulty) == 0) activeCollectableKeys.push_back(difficulty);
}

void PickupRoster::PrepareCurrentCollectableStars(int difficulty) {
    // Unlike the keys, stars don't add up: the last difficulty asked for wins.
    currentCollectableStars.clear();
    for (const auto& star : collectableStars) {
        if (star && star->difficulty == difficulty) currentCollectableStars.push_back(star);
    }
}

void PickupRoster::SetupKeys() {
    for (const auto& key : collectableKeys) {
        if (!key) continue;
        if (std::ranges::count(activeCollectableKeys, key->difficulty) > 0) {
            // Appended without clearing, so this must run once: a second run would list the kept
            // keys twice.
            currentCollectableKeys.push_back(key);
        } else {
            Engine::Destroy(key->Object());
        }
    }
}

void PickupRoster::SetupStars() {
    for (const auto& star : collectableStars) {
        if (star && std::ranges::count(currentCollectableStars, star) == 0) Engine::Destroy(star->Object());
    }
}

void PickupRoster::SetupCollectables() {
    for (const auto& container : collectableContainers) {
        if (!container) continue;
        const auto active = activeCollectableGroups.find(container->collectableGroup);
        if (active == activeCollectableGroups.end()) {
            Engine::Destroy(container->Object());
            continue;
        }
        // Containers of one group all load the same type, the one noted for that group.
        container->LoadCollectable(active->second, true);
        const auto collectable = container->collectable;
        // A container left without a collectable stays in the level but adds nothing to the
        // current list.
        if (!collectable) continue;
        collectable->Reset();
        collectable->SetAppearanceForGroup(container->collectableGroup);
        collectable->uniqueID = container->uniqueID;
        currentCollectables.push_back(collectable);
    }
}

void PickupRoster::SetActiveCollectables(bool state) {
    for (const auto& collectable : currentCollectables) {
        if (collectable) collectable->Object().SetActive(state);
    }
}

std::map<CollectableTypes, int> PickupRoster::GetCollectablesCount() const {
    std::map<CollectableTypes, int> counts;
    for (const auto& collectable : currentCollectables) {
        if (collectable) ++counts[collectable->type];
    }
    return counts;
}

int PickupRoster::GetCollectablesCount(CollectableTypes type) const {
    // Goes through the virtual count, so an override changes this result too. For a type that
    // isn't there, `[]` adds a 0 to the temporary map and gives that.
    return GetCollectablesCount()[type];
}

CollectableTypes PickupRoster::CollectCollectable(const Engine::Collider* collider, Engine::Ref<Engine::Camera> camera,
                                                  Engine::Ref<Engine::Transform> target) {
    for (const auto& collectable : currentCollectables) {
        if (!collectable || collectable->trigger != collider) continue;
        // Camera and target are set before `Collect`, so they are in place when it starts. This
        // method leaves the collectable in `currentCollectables`, where the counts still find it.
        collectable->cam = camera;
        collectable->target = target;
        collectable->Collect(false);
        return collectable->type;
    }
    return CollectableTypes::unknown;
}

void PickupRoster::DoubleTheCoins() {
    for (const auto& collectable : currentCollectables) {
        // The cast gives null for an empty ref as well as for other kinds, so one test covers
        // both.
        if (auto* coin = dynamic_cast<CollectableCoin*>(collectable.Get())) coin->MakeDouble();
    }
}

OrientedPoint PickupRoster::RemoveCoinNearest(const Vector3& position) {
    const auto distanceOf = [&](const Collectable* collectable) {
        const bool isCoin = collectable && collectable->type == CollectableTypes::coin;
        // Squared lengths order the coins just as well as true ones. Anything that isn't a coin is
        // infinitely far: coins 3 and 5 away and another pickup 1 away give 9, 25 and infinity, so
        // the first coin wins.
        return isCoin ? Math::SqrLength(collectable->GetTransform().Position() - position) : INFINITY;
    };
    const auto nearest = std::ranges::min_element(currentCollectables, {}, distanceOf);
    // The end must be tested first, since an empty list has nothing to dereference. An infinite
    // minimum means that the list holds no coin.
    if (nearest == currentCollectables.end() || std::isinf(distanceOf(*nearest))) return OrientedPoint::none;

    OrientedPoint pose((*nearest)->GetTransform());
    (*nearest)->Object().SetActive(false);
    // Taken off the list as well as hidden, so that `SetActiveCollectables(true)` can't bring it
    // back and the counts leave it out. The iterator is invalid from here on, which is why the
    // pose was read before.
    currentCollectables.erase(nearest);
    return pose;
}

void PickupRoster::SetActiveCollectableKeys(bool state) {
    for (const auto& key : currentCollectableKeys) {
        if (key) key->Object().SetActive(state);
    }
}

void PickupRoster::CollectKey(const Engine::Collider* collider) {
    for (const auto& key : currentCollectableKeys) {
        if (key && key->triggerCollider == collider) key->Collect(false);
    }
}

// Checks the numbers from 0 up to the size of the list. Keys 0, 0 and 2 give " Missing keys: 1
// Duplicate keys: 0". A number past the end shows up as the gap it leaves: 0, 1 and 3 report 2 as
// missing.
std::string PickupRoster::VerifyKeys() const {
    std::string missing;
    std::string duplicates;
    for (int difficulty = 0; difficulty < std::ssize(collectableKeys); ++difficulty) {
        const auto count = std::ranges::count_if(
            collectableKeys, [&](const CollectableKey* key) { return key && key->difficulty == difficulty; });
        if (count == 0) missing += fmt::format("{}{}", missing.empty() ? " Missing keys: " : ", ", difficulty);
        if (count > 1) duplicates += fmt::format("{}{}", duplicates.empty() ? " Duplicate keys: " : ", ", difficulty);
    }
    return missing + duplicates;
}

void PickupRoster::CollectStar(const Engine::Collider* collider) {
    // For an unknown collider the look-up logs the error and nothing is collected.
    if (const auto star = GetCollectableStar(collider)) star->Collect(false);
}

Engine::Ref<CollectableStar> PickupRoster::GetCollectableStar(const Engine::Collider* collider) const {
    for (const auto& star : currentCollectableStars) {
        if (star && star->triggerCollider == collider) return star;
    }
    Engine::Log::Error("Star Not Found!");
    return nullptr;
}

}  // namespace Vessa
