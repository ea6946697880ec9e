#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace Engine {

/// One particle, in its system's space or in the world's, as the system says.
struct Particle {
    /// 0 at birth and 1 at death.
    [[nodiscard]] float Age() const { return startLifetime > 0 ? 1 - remainingLifetime / startLifetime : 1; }

    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;  // s
    float startLifetime = 0;      // s
    float size = 1;
    float rotation = 0;  // degrees
    float spin = 0;      // degrees a second
    float phase = 0;     // radians; keeps particles from swaying and fluttering in step
    Color color = Color::white;
};

}  // namespace Engine
