#pragma once

namespace Engine {

/// How a push is measured. The first two act over the next step, the last two at its start.
enum class ForceMode {
    Force,           // N
    Acceleration,    // m/s², whatever the mass
    Impulse,         // N·s
    VelocityChange,  // m/s, whatever the mass
};

}  // namespace Engine
