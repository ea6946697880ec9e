/*
 * Eases the camera to a fixed framing of the ball, to which two of the views add a slow movement.
 * Their overrides call the shared AdjustForMode before adding it, since that call replaces
 * destination as a whole.
 */
#include "gameplay/camera/providers/MenuProviders.h"

namespace Vessa {

void ShowcasePoseProvider::AdjustForMode() {
    constexpr float targetRate = 5.0f;
    destination = framing;
    EaseTarget(vessaTarget->position, targetRate);
    lerpFactors = GameCameraLerpFactors::All(6.0f);
}

void MenuCameraPoseProvider::AdjustForMode() {
    constexpr float swayPace = 0.5f;   // rad/s, one degree each way
    constexpr float bobHeight = 0.1f;  // m
    ShowcasePoseProvider::AdjustForMode();
    // Added to a fresh copy of the framing, so it never builds up: the angle stays between -13 and
    // -11 degrees.
    destination.angleHorizontal += std::sin(swayPace * Engine::Time::Now());
    destination.verticalOffset += bobHeight * std::sin(Engine::Time::Now());
    lerpFactors = GameCameraLerpFactors::All(2.0f);
}

void WorldsCameraPoseProvider::OnTakeOver() {
    angleHorizontalOffset = 33.0f;
}

void WorldsCameraPoseProvider::AdjustForMode() {
    constexpr float rotationSpeed = 6.0f;  // degrees a second
    // Saved before the framing overwrites it, because the orbit is measured from this angle.
    const float chaseAngle = destination.angleHorizontal;
    ShowcasePoseProvider::AdjustForMode();
    destination.angleHorizontal = chaseAngle + angleHorizontalOffset;
    angleHorizontalOffset += rotationSpeed * Engine::Time::DeltaTime();
}

}  // namespace Vessa
