/*
 * Tells from its name alone whether a material property holds the base colour: exact known names
 * first, then a looser match that ignores case.
 */
#include "gameplay/authoring/tools/AndroidOverrideTextures.h"

#include <cctype>

namespace AndroidOverrideTextures {

bool IsAlbedoSlot(std::string_view propName) {
    constexpr auto albedoSlots = std::to_array<std::string_view>(
        {"_MainTex", "_BaseMap", "_BaseColorMap", "_BaseColorTexture", "_Albedo", "_AlbedoMap", "_ColorTex"});
    if (std::ranges::find(albedoSlots, propName) != albedoSlots.end()) return true;

    std::string name(propName);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto has = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    // `_BaseTexMap` passes by "base" and "map"; `_BumpMap` lacks "base" and fails.
    return has("albedo") || (has("base") && has("map")) || name.ends_with("colortex");
}

}  // namespace AndroidOverrideTextures
