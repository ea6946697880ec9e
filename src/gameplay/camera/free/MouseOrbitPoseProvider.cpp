/*
 * Turns a stored pose about the target by each frame's mouse motion, beginning behind the target
 * at the set distance.
 */
#include "gameplay/camera/free/MouseOrbitPoseProvider.h"

namespace TelvaneX {

REGISTER_COMPONENT(MouseOrbitPoseProvider);

void MouseOrbitPoseProvider::Describe(Engine::Fields& fields) {
    MousePoseProvider::Describe(fields);
    fields("target", target)("distance", distance);
}

void MouseOrbitPoseProvider::Start() {
    MousePoseProvider::Start();
    pose = {target->Position() - target->Forward() * distance, Math::LookRotation(target->Forward())};
}

Vector3 MouseOrbitPoseProvider::GetPosition() {
    const Vector2 look = LookDelta();
    const Quaternion turn =
        Math::AngleAxis(look.y, Math::up) * Math::AngleAxis(look.x, pose.TransformDirection(Math::right));
    // The offset is measured from where the target is now, so a moving target changes the distance
    // and does not carry the camera along.
    pose = {target->Position() + turn * (pose.position - target->Position()), glm::normalize(turn * pose.rotation)};
    return pose.position;
}

Vector3 MouseOrbitPoseProvider::GetForward() {
    return target->Position() - pose.position;
}

}  // namespace TelvaneX
