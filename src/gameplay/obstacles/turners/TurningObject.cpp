/*
 * Turns a move's progress into a rotation about one axis. The schedule supplies progress and
 * direction, AngleAt makes an angle of them, and UpdateObject applies it to the body relative to
 * the start rotation. The hooks here call EnsureInit before they do their work.
 */
#include "gameplay/obstacles/turners/TurningObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Vessa {

void TurningObject::Describe(Engine::Fields& fields) {
    MovingObject::Describe(fields);
    fields("rigidbody", rigidbody)("rotationAngle", rotationAngle)("colliders", colliders);
}

float TurningObject::AngleAt(float currentT, int currentDirection) const {
    const auto direction = static_cast<float>(currentDirection);
    const float amplitude = direction * rotationAngle;
    // With a rotationAngle of 45 and direction 1, eased values of 0, 0.5 and 1 give 45, 0 and -45
    // degrees; direction -1 gives -45, 0 and 45.
    return amplitude - 2.0f * amplitude * schedule.Eased(currentT, currentDirection);
}

bool TurningObject::IsTurningAway() const {
    constexpr float middle = 0.5f;  // of the eased move
    return schedule.isActive && schedule.action == MovingSchedule::ActionType::move &&
           schedule.Eased(schedule.currentT, schedule.currentDirection) > middle;
}

void TurningObject::Init() {
    initialRotation = GetTransform().Rotation();
}

void TurningObject::EnsureInit() {
    if (initialized) return;
    // Set before the call, so that an Init that leads back here doesn't run twice.
    initialized = true;
    Init();
}

void TurningObject::OnLevelEnablePhysics(bool state) {
    EnsureInit();
    SwitchColliders(colliders, state);
}

void TurningObject::OnLevelReset() {
    EnsureInit();
    MovingObject::OnLevelReset();
}

void TurningObject::UpdateObject(float currentT, int currentDirection) {
    if (!rigidbody) return;
    // Each angle is applied to the start rotation, not to the current one, so errors don't build
    // up. As the right-hand factor it turns about the object's own axis.
    rigidbody->MoveRotation(initialRotation * Math::AngleAxis(AngleAt(currentT, currentDirection), Axis()));
}

}  // namespace Vessa
