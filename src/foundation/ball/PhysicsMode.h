#pragma once

namespace Vessa::Shared {

/// Which actuator turns the player's steering into forces.
enum class PhysicsMode { none, normal, jetpack, jetpackPowerup, jetpackButton, jump };

}  // namespace Vessa::Shared
