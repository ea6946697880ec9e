#pragma once

// Picks out the textures of a theme that a phone build would compress.

#include <span>

#include "engine/assets/Assets.h"

namespace Engine {
class Material;
}

namespace AndroidOverrideTextures {

/// Whether a material's property of this name holds its base colour.
bool IsAlbedoSlot(std::string_view propName);

/// Textures are made when they load, and have no stored format to change.
inline void MakeAllTexturesASTC_8x8(std::span<const Engine::Asset<Engine::Material>> /*materials*/, bool /*albedoOnly*/,
                                    bool /*dryRun*/) {}

}  // namespace AndroidOverrideTextures
