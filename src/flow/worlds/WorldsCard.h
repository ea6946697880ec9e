#pragma once

#include "engine/scene/Component.h"
#include "progress/worlds/WorldName.h"

namespace Vessa {

/// A card of the collection in 3D: a world's, or the wildcard that fills the locked worlds.
class WorldsCard final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override { fields("isWildcard", isWildcard)("WorldName", worldName); }

    bool isWildcard = false;
    WorldName worldName = WorldName::none;
};

}  // namespace Vessa

namespace ResourceHandler {
/// The card of a world, or the wildcard for `WorldName::none`.
Engine::Ref<Vessa::WorldsCard> LoadWorldsCard(Vessa::WorldName worldName);
}  // namespace ResourceHandler
