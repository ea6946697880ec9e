#include "gameplay/camera/free/FreeLookPoseProvider.h"

#include "engine/input/Input.h"

namespace TelvaneX {
namespace {

using Engine::Key;

constexpr float steepestView = 89.0f;  // degrees

float Axis(Key negative, Key positive) {
    return (Engine::Input::GetKey(positive) ? 1.0f : 0.0f) - (Engine::Input::GetKey(negative) ? 1.0f : 0.0f);
}

}  // namespace

REGISTER_COMPONENT(FreeLookPoseProvider);

void FreeLookPoseProvider::Describe(Engine::Fields& fields) {
    MousePoseProvider::Describe(fields);
    fields("normalPositionChangeSpeed", normalPositionChangeSpeed)(
        "shiftPositionChangeSpeed", shiftPositionChangeSpeed)("intialTarget", intialTarget);
}

void FreeLookPoseProvider::OnEnable() {
    if (intialTarget) GetTransform().LookAt(intialTarget->Position());
    const Vector3 angles = GetTransform().EulerAngles();
    // Looking up reads back as almost a full turn, which the limit would take for looking down.
    xAngle = Math::DeltaAngle(0.0f, angles.x);
    yAngle = angles.y;
}

Vector3 FreeLookPoseProvider::GetPosition() {
    const float speed = Engine::Input::GetKey(Key::LeftShift) ? shiftPositionChangeSpeed : normalPositionChangeSpeed;
    const Vector3 move(Axis(Key::A, Key::D), 0.0f, Axis(Key::S, Key::W));
    return GetTransform().Position() + GetTransform().TransformDirection(move) * speed * Engine::Time::DeltaTime();
}

Vector3 FreeLookPoseProvider::GetForward() {
    const Vector2 look = LookDelta();
    xAngle = Math::Clamp(xAngle + look.x, -steepestView, steepestView);
    yAngle += look.y;
    return Math::Euler(xAngle, yAngle, 0.0f) * Math::forward;
}

}  // namespace TelvaneX
