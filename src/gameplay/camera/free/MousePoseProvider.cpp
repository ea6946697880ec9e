/*
 * Builds a camera pose from the position and direction that a subclass supplies, and turns mouse
 * motion into degrees for it.
 */
#include "gameplay/camera/free/MousePoseProvider.h"

#include "engine/device/Application.h"
#include "engine/input/Input.h"

namespace TelvaneX {

void MousePoseProvider::Describe(Engine::Fields& fields) {
    fields("lookSensitivityX", lookSensitivityX)("lookSensitivityY", lookSensitivityY)("lockCursor", lockCursor);
}

OrientedPoint MousePoseProvider::GetPose() {
    // Position comes first because a subclass may update the angles or pose in it that GetForward
    // then reads.
    const Vector3 position = GetPosition();
    return {position, Math::LookRotation(GetForward())};
}

void MousePoseProvider::Start() {
    Engine::Application::SetCursorLocked(lockCursor);
}

Vector2 MousePoseProvider::LookDelta() const {
    constexpr float unitsPerPixel = 0.02f;
    const Vector2 motion = Engine::Input::MouseDelta() * unitsPerPixel;
    // At a sensitivity of 10, 5 pixels to the right turn 5 * 0.02 * 10 = 1 degree.
    return {-motion.y * lookSensitivityX, motion.x * lookSensitivityY};
}

}  // namespace TelvaneX
