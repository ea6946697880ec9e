// The items for a level's keys and stars. Each has a number, by which a run keeps or removes it.

#include "engine/physics/Collider.h"
#include "foundation/util/Utils.h"
#include "gameplay/authoring/PointItem.h"
#include "gameplay/level/Level.h"
#include "gameplay/pickups/CollectableKey.h"
#include "gameplay/pickups/CollectableStar.h"

namespace Vessa {

// Shared base of the pickups that carry a number. `Pickup` is the component baked onto the object,
// and `list` is a pointer to the member of Level that gathers pickups of that kind, so the two
// must be chosen as a pair.
template <class Pickup, auto list>
class NumberedPickup : public PointItem {
public:
    void Describe(Engine::Fields& fields) override {
        PointItem::Describe(fields);
        fields("difficulty", difficulty);
    }

protected:
    using PointItem::PointItem;

private:
    // Fills the component that will run in the level. The id is drawn here and is not among the
    // fields in Describe, and the trigger is left disabled at the end of the bake.
    void Bake() override {
        auto& pickup = Link<Pickup>(HandOver());
        pickup.Object().SetName(Label());
        pickup.difficulty = difficulty;
        pickup.uniqueID = TelvaneX::Utils::GetUniqueID();
        pickup.triggerCollider->SetEnabled(false);
        (GetLevel().*list).emplace_back(pickup);
    }

    int difficulty = 0;
};

// A new kind of pickup needs only its component, its list in Level and its setup.
class LevelCollectableKey final : public NumberedPickup<CollectableKey, &Level::collectableKeys> {
public:
    LevelCollectableKey()
        : NumberedPickup(
              {.label = "CollectableKey", .model = "Prefabs/_Level/CollectableKey", .olderNames = {"CollectableKey"}}) {
    }
};

class LevelCollectableStar final : public NumberedPickup<CollectableStar, &Level::collectableStars> {
public:
    LevelCollectableStar()
        : NumberedPickup({.label = "CollectableStar",
                          .model = "Prefabs/_Level/CollectableStar",
                          .olderNames = {"CollectableStar"}}) {}
};

REGISTER_COMPONENT(LevelCollectableKey);
REGISTER_COMPONENT(LevelCollectableStar);

}  // namespace Vessa
