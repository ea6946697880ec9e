/*
 * Simulates one point, the tip, on a damped spring and turns the bone to point at it. Enabling
 * puts the tip at rest with no speed, each LateUpdate moves it in world space, and disabling gives
 * the bone back the local rotation read in Awake. Since the tip stays behind in the world when the
 * ball moves, the bone trails and then swings back.
 */
#include "gameplay/ball/views/SpringBone.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentType.h"

namespace Vessa {

REGISTER_COMPONENT(SpringBone);

void SpringBone::Describe(Engine::Fields& fields) {
    fields("bone", bone)("length", length)("stiffness", stiffness)("damping", damping)("gravity", gravity);
    fields("maxAngle", maxAngle);
}

void SpringBone::EnableAll(const Engine::Ref<Engine::SceneObject>& holder, bool active) {
    if (!holder) return;
    for (const auto& spring : holder->GetComponents<SpringBone>()) spring->SetEnabled(active);
}

void SpringBone::Awake() {
    if (bone) restLocalRotation = bone->LocalRotation();
}

// Built from the parent's present rotation and not the bone's own, which already holds the last
// swing.
Quaternion SpringBone::RestRotation() const {
    const Engine::Transform* const parent = bone->Parent();
    return parent ? parent->Rotation() * restLocalRotation : restLocalRotation;
}

Vector3 SpringBone::RestTip() const {
    return bone->Position() + RestRotation() * Math::up * length;
}

void SpringBone::OnEnable() {
    if (!bone) return;
    tip = RestTip();
    velocity = Math::zero;
}

void SpringBone::OnDisable() {
    if (bone) bone->SetLocalRotation(restLocalRotation);
}

void SpringBone::LateUpdate() {
    const float dt = Engine::Time::DeltaTime();
    if (!bone || dt <= 0.0f) return;
    const Quaternion rest = RestRotation();
    const Vector3 root = bone->Position();
    const Vector3 restDirection = rest * Math::up;

    // Speed changes before position. With a stiffness of 90, a tip 0.1 m from rest is pulled at 9
    // m/s², which adds 0.18 m/s over 0.02 s.
    velocity += ((RestTip() - tip) * stiffness - velocity * damping + gravity) * dt;
    tip += velocity * dt;
    Vector3 direction = Math::Normalized(tip - root);
    // A tip exactly on the root has no direction, so the rest direction stands in.
    if (direction == Math::zero) direction = restDirection;
    // Held within its reach, as a bone is by its joint.
    if (const float angle = Math::Angle(restDirection, direction); angle > maxAngle)
        direction = Math::Slerp(restDirection, direction, maxAngle / angle);
    // Puts the tip back at the bone's length, so stretch never builds up between frames.
    tip = root + direction * length;
    bone->SetRotation(Math::FromToRotation(restDirection, direction) * rest);
}

}  // namespace Vessa
