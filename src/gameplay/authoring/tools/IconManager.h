#pragma once

// Icons by which an editor can flag scene objects. The game draws none, so its tables hold no images.

#include "engine/assets/Assets.h"

namespace Engine {
class Texture;
}

namespace IconManager {

enum class LabelIcon { Gray, Blue, Teal, Green, Yellow, Orange, Red, Purple };

enum class Icon {
    CircleGray,
    CircleBlue,
    CircleTeal,
    CircleGreen,
    CircleYellow,
    CircleOrange,
    CircleRed,
    CirclePurple,
    DiamondGray,
    DiamondBlue,
    DiamondTeal,
    DiamondGreen,
    DiamondYellow,
    DiamondOrange,
    DiamondRed,
    DiamondPurple,
};

using Icons = std::vector<Engine::Asset<Engine::Texture>>;

inline Icons GetTextures(std::string_view /*baseName*/, std::string_view /*postFix*/, int /*startIndex*/, int count) {
    return Icons(static_cast<size_t>(count));
}

inline void SetIcon(Engine::SceneObject& /*object*/, const Engine::Asset<Engine::Texture>& /*texture*/) {}

template <Engine::OneOf<LabelIcon, Icon> Kind>
void SetIcon(Engine::SceneObject& object, Kind icon) {
    static const Icons icons = GetTextures({}, {}, 0, static_cast<int>(Engine::EnumEntries<Kind>().size()));
    SetIcon(object, icons.at(static_cast<size_t>(icon)));
}

}  // namespace IconManager
