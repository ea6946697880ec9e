#pragma once

/// The constants of the ball, its steering and the camera. They are variables so that the playtest tools can tune them.
namespace Vessa::GameConfig {

/// While the goal-ball mode runs: it doubles the steering and widens the view.
inline bool isPVPGame = false;
/// 1 steers by drags, anything else by the d-pad: 2 its buttons, 3 its sliders.
inline int INPUT_TYPE = 1;

inline float BALL_MASS = 5.0f;  // kg
/// Linear damping per second; the spin's is three times as much.
inline float BALL_DRAG = 0.2f;

/// Keeps the chase camera looking along world forward.
inline bool CAMERA_LOCK = false;
inline float CAMERA_DISTANCE_MAX = 2000.0f;   // m
inline float CAMERA_VERTICAL_OFFSET = -0.5f;  // m

// The ranges of a ball model's top speed, in m/s, and of its handling.
inline float TOPSPEED_MIN = 16.0f;
inline float TOPSPEED_MAX = 22.0f;
inline float HANDLING_MIN = 0.9f;
inline float HANDLING_MAX = 1.5f;

inline float VELOCITY_LIMIT = 30.0f;       // m/s
inline float FORCE_LIMIT_GROUND = 600.0f;  // N

/// Seconds before a result screen offers its dismiss button.
inline float NOTHANKSDELAY = 2.0f;

/// Metres.
inline float CAMERA_DISTANCE() {
    return isPVPGame ? 7.0f : 5.0f;
}
/// Degrees down.
inline float CAMERA_ANGLE_VERTICAL() {
    return isPVPGame ? 30.0f : 26.0f;
}

inline float INPUT_SENSITIVITY() {
    return isPVPGame ? 2.0f : 1.0f;
}
inline float FORCE_POWER_GROUND() {
    return INPUT_SENSITIVITY() * 3.5f;
}
inline float FORCE_POWER_AIR() {
    return INPUT_SENSITIVITY() * 0.4f;
}
inline float TORQUE_POWER_AIR() {
    return INPUT_SENSITIVITY() * 0.3f;
}
inline float FORCE_POWER_SLIPPERY() {
    return INPUT_SENSITIVITY() * 0.25f;
}
inline float TORQUE_POWER_SLIPPERY() {
    return INPUT_SENSITIVITY() * 1.5f;
}

}  // namespace Vessa::GameConfig
