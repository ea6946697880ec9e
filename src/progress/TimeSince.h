#pragma once

#include "engine/core/DateTime.h"

namespace Vessa {

/// The time since a stored stamp. One that was never set lies further back than any cooldown reaches.
inline Engine::TimeSpan TimeSince(Engine::DateTime stamp) {
    const auto never =
        Engine::TimeSpan::FromDays(666) + Engine::TimeSpan::FromHours(1) + Engine::TimeSpan::FromSeconds(61);
    return stamp <= Engine::DateTime{} ? never : Engine::Clock::UtcNow() - stamp;
}

}  // namespace Vessa
