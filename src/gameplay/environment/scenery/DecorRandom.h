#pragma once

// The draws of scenery, kept apart from the shared generator that courses are laid out with.

#include "engine/core/Random.h"

namespace Vessa::DecorRandom {

inline float Value() {
    static Engine::RandomGenerator draws(0x5ce4e7);
    return draws.Value();
}

}  // namespace Vessa::DecorRandom
