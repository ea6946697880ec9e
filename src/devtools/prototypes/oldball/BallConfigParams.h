#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Vessa::OldBall {

/// The old ball's tuning, shared by the whole prototype. The values before any start are those of `Tuning`; the
/// component gives them their start values on its first frame, loads a few back and stores them all.
class BallConfigParams final : public Engine::Component {
public:
    struct Tuning {
        float camDistance = 4.0f;
        float camAngleVertical = 22.0f;  // degrees
        float swipeForce = 1.0f;
        float ballMass = 5.0f;  // kg
        float touchSensitivity = 1.5f;
        float forcePower = 3.0f;
        float torquePower = 1.0f;
        float gesturePower = 1.0f;
        float forcePowerAir = 3.0f;
        float torquePowerAir = 1.0f;
        float forcePowerSlippery = 0.25f;
        float torquePowerSlippery = 1.5f;
        bool applyTorque = false;
        bool applyForce = true;
        bool applyGesturePower = false;
        float gravity = -9.81f;  // m/s²
        float ballDrag = 0.2f;
    };
    static Tuning& Values();

    /// All thirteen stored values, into the scene's own store. A player's store is left alone, with a warning.
    static void SaveValues();

    // For an immediate-mode tuning panel, in boxes sized for a screen 960 pixels high: a label, "-", the value and
    // "+". A click stores everything first and then
    // changes the value.
    static void FloatControls(Vector2 pos, std::string_view label, float currentValue, float step, float& targetVar);
    /// One button captioned with the label and the value; a click stores everything and then flips it.
    static void BoolControls(Vector2 pos, std::string_view label, bool currentValue, bool& targetVar);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace Vessa::OldBall
