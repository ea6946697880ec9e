/*
 * Loads a card's component from a prefab whose name is built from the world.
 */
#include "flow/worlds/WorldsCard.h"

#include "engine/core/Enum.h"
#include "foundation/resources/ResourceHandler.h"

namespace Vessa {
REGISTER_COMPONENT(WorldsCard);
}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::WorldsCard> LoadWorldsCard(Vessa::WorldName worldName) {
    // `none` has to be caught before the enum name is used, since its prefab is spelled
    // differently.
    const std::string name =
        worldName == Vessa::WorldName::none ? "WorldCard_WildCard" : "WorldCard_" + Engine::EnumName(worldName);
    return LoadComponent<Vessa::WorldsCard>("Prefabs/_UI/WorldsCollection/Cards/" + name, name);
}

}  // namespace ResourceHandler
