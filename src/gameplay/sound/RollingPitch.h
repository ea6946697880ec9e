#pragma once

#include "engine/core/Math.h"

namespace Vessa {

/// The pitch of something that rolls or hums: it rises with the speed, and is normal from `fullSpeed` on.
constexpr float RollingPitch(float speed, float fullSpeed) {
    constexpr float pitchAtRest = 0.8f;
    return Math::Lerp(pitchAtRest, 1.0f, speed / fullSpeed);
}

}  // namespace Vessa
