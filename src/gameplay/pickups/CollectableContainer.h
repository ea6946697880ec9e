#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "gameplay/environment/themes/MaterialSet.h"
#include "gameplay/pickups/CollectableTypes.h"
#include "progress/economy/CollectableGroups.h"

namespace Vessa {

class Collectable;
class Level;

/// The place of a pickup. The level fills it with whatever its group holds in this run.
class CollectableContainer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// It stays empty when the type has no template.
    void LoadCollectable(CollectableTypes type, bool pooled);
    void RefreshMaterials();
    void DestroyCollectable(bool immediate);

    std::int64_t uniqueID = -1;
    Engine::Ref<Level> level;
    CollectableGroups collectableGroup = CollectableGroups::Group0;
    Engine::Ref<Collectable> collectable;
    MaterialSet::Materials collectableMaterials;
};

}  // namespace Vessa
