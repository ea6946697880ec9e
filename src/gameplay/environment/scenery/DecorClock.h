#pragma once

// The clock that scenery runs on: the game's, which stops while it is paused, or the real one, which goes on.

#include "engine/core/Time.h"

namespace Vessa::DecorClock {

inline float Now(bool useUnscaledTime) {
    return useUnscaledTime ? Engine::Time::UnscaledNow() : Engine::Time::Now();
}

inline float DeltaTime(bool useUnscaledTime) {
    return useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
}

}  // namespace Vessa::DecorClock
