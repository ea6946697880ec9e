#pragma once

#include <algorithm>

namespace Vessa {

/// How the run's bars ease towards their targets: a share of the way each frame, `rate` times the frame's length.
[[nodiscard]] inline float SmoothTowards(float shown, float target, float rate, float deltaTime) {
    return shown + (target - shown) * std::clamp(deltaTime * rate, 0.0f, 1.0f);
}

}  // namespace Vessa
