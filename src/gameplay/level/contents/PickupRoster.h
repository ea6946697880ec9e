#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/pickups/CollectableTypes.h"
#include "progress/economy/CollectableGroups.h"

namespace Engine {
class Camera;
}

namespace Vessa {

class Collectable;
class CollectableContainer;
class CollectableKey;
class CollectableStar;

/// A level's collectables, keys and stars: all that its template offers, and the current ones that this run keeps.
class PickupRoster {
public:
    // What to keep. These come before the level's `Init`.
    virtual void PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type);
    virtual void PrepareActiveCollectableKey(int difficulty, int ignored);
    virtual void PrepareCurrentCollectableStars(int difficulty);

    // These remove whatever was not asked for.
    void SetupKeys();
    void SetupStars();
    void SetupCollectables();

    void SetActiveCollectables(bool state);
    virtual std::map<CollectableTypes, int> GetCollectablesCount() const;
    int GetCollectablesCount(CollectableTypes type) const;
    /// Sends the collectable flying into `target`; `unknown` when the collider is not a current one's trigger.
    CollectableTypes CollectCollectable(const Engine::Collider* collider, Engine::Ref<Engine::Camera> camera,
                                        Engine::Ref<Engine::Transform> target);
    void DoubleTheCoins();

    void SetActiveCollectableKeys(bool state);
    void CollectKey(const Engine::Collider* collider);
    /// Empty when the keys are numbered from 0 without gaps or repeats.
    std::string VerifyKeys() const;

    void CollectStar(const Engine::Collider* collider);
    Engine::Ref<CollectableStar> GetCollectableStar(const Engine::Collider* collider) const;
    bool HasCurrentCollectableStars() const { return !currentCollectableStars.empty(); }
    int GetBowlingPinsCount() const { return 0; }

    std::vector<Engine::Ref<CollectableContainer>> collectableContainers;
    std::map<CollectableGroups, CollectableTypes> activeCollectableGroups;
    std::vector<Engine::Ref<Collectable>> currentCollectables;

    std::vector<Engine::Ref<CollectableKey>> collectableKeys;
    std::vector<int> activeCollectableKeys;
    std::vector<Engine::Ref<CollectableKey>> currentCollectableKeys;

    std::vector<Engine::Ref<CollectableStar>> collectableStars;
    std::vector<Engine::Ref<CollectableStar>> currentCollectableStars;

protected:
    ~PickupRoster() = default;

    void DescribePickups(Engine::Fields& fields);
    /// Gives the coin's world pose, or none when there is no coin.
    OrientedPoint RemoveCoinNearest(const Vector3& position);
};

}  // namespace Vessa
