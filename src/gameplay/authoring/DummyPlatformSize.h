#pragma once

// The sizes of the platforms that stand in for the gates at both ends of an authored level.

#include "engine/core/Math.h"

namespace Vessa::DummyPlatformSize {

inline constexpr Vector3 normal{4.5f, 1.2f, 6.0f};
inline constexpr Vector3 races{6.0f, 1.2f, 10.0f};

}  // namespace Vessa::DummyPlatformSize
