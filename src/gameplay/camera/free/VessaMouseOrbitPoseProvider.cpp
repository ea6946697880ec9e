#include "gameplay/camera/free/VessaMouseOrbitPoseProvider.h"

namespace Vessa {
namespace {

/// Radians of orbit for each degree that the mouse would turn a free camera.
constexpr float adjustmentFactor = 0.1f;
constexpr float steepestView = 90.0f / 1.1f;  // degrees

}  // namespace

REGISTER_COMPONENT(VessaMouseOrbitPoseProvider);

void VessaMouseOrbitPoseProvider::Describe(Engine::Fields& fields) {
    MousePoseProvider::Describe(fields);
    fields("vessaTarget", vessaTarget)("distance", distance);
}

void VessaMouseOrbitPoseProvider::OnEnable() {
    if (!vessaTarget) return;
    const Vector3 angles = Math::EulerAngles(Math::LookRotation(vessaTarget->heading));
    xAngle = Math::DeltaAngle(0.0f, angles.x);
    yAngle = angles.y;
}

Vector3 VessaMouseOrbitPoseProvider::GetPosition() {
    const Vector2 look = LookDelta() * adjustmentFactor * Math::radToDeg;
    // Moving the mouse up lifts the camera, and so tilts it down.
    xAngle = Math::Clamp(xAngle - look.x, -steepestView, steepestView);
    yAngle += look.y;
    return vessaTarget->position - GetForward() * distance;
}

Vector3 VessaMouseOrbitPoseProvider::GetForward() {
    return Math::Euler(xAngle, yAngle, 0.0f) * Math::forward;
}

}  // namespace Vessa
