#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace Engine {

/// A texture computed from a few numbers and a palette; docs/content.md lists the patterns.
/// The recipe is checked at once, and the pixels are computed when they are first needed.
std::shared_ptr<Texture> PatternTexture(const Json& recipe);

}  // namespace Engine
