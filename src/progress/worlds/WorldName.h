#pragma once

#include "engine/core/Enum.h"

namespace Vessa {

/// A look of the levels that the player can collect. The name is also the id of its environment and theme.
enum class WorldName {
    none = -1,
    Default = 0,
    Beach = 101,
    Cyber,
    Deco,
    Fabric,
    Industrial,
    Mars,
    Pixel,
    Road,
    Sweets,
    Tribal,
    Nature,
    Circus = 201,
    City,
    Fruits,
    Indian,
    Magic,
    Neon,
    Pirate,
    Blocks,
    Space,
    Toilet,
    Western
};

}  // namespace Vessa

template <>
struct Engine::EnumRange<Vessa::WorldName> {
    static constexpr int min = static_cast<int>(Vessa::WorldName::none);
    static constexpr int max = static_cast<int>(Vessa::WorldName::Western);
};
