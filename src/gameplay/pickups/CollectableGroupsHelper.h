#pragma once

// The materials that tint a placeholder by its collectable group. The game leaves them empty; a tool may fill them.

#include "engine/assets/Assets.h"
#include "progress/economy/CollectableGroups.h"

namespace Engine {
class Material;
}

namespace Vessa::CollectableGroupsHelper {

inline std::array<Engine::Asset<Engine::Material>, 5> materials;
inline Engine::Asset<Engine::Material> defaultMaterial;  // for any other group

Engine::Asset<Engine::Material> GetMaterialForGroup(CollectableGroups group);
/// Fades a group's material in or out, if it has one.
void SetEnabled(CollectableGroups group, bool state);
void EnableAll();

}  // namespace Vessa::CollectableGroupsHelper
