/*
 * Finds the one scale at which a crate's model fits a requested width and height.
 */
#include "gameplay/obstacles/skinned/SkinCrate.h"

#include "engine/core/Fields.h"

namespace Vessa {

REGISTER_COMPONENT(SkinCrate);

void SkinCrate::Describe(Engine::Fields& fields) {
    fields("initialSize", initialSize);
}

float SkinCrate::ScaleFor(const Vector2& size) const {
    if (size.y == 0.0f || initialSize.y == 0.0f) return 1.0f;
    // The narrower side of the request decides.
    const bool heightBound = size.x / size.y > initialSize.x / initialSize.y;
    // A 2 by 1 model in a 3 by 3 crate: 1 > 2 fails, so width decides and gives 1.5.
    return heightBound ? size.y / initialSize.y : size.x / initialSize.x;
}

}  // namespace Vessa
