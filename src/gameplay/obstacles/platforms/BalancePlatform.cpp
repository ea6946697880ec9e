/*
 * Tips a platform in one of two ways, chosen by automaticMovement: the inherited schedule turns
 * it, or it swings on a hinge under what touches it. In the second way, collisions switch the
 * hinge's motor off and keep count of the contacts, and the fixed step waits for a spell without
 * contact before it drives the platform back to level. Both ways run only while the inherited
 * schedule is active.
 */
#include "gameplay/obstacles/platforms/BalancePlatform.h"

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(BalancePlatform);

void BalancePlatform::Describe(Engine::Fields& fields) {
    TurningObject::Describe(fields);
    fields("rendererPlatfrom", rendererPlatfrom)("rendererNutMoving1", rendererNutMoving1)(
        "rendererNutMoving2", rendererNutMoving2)("rendererNutStationary1", rendererNutStationary1)(
        "rendererNutStationary2", rendererNutStationary2)("theCollider", theCollider)("automaticMovement",
                                                                                      automaticMovement);
}

void BalancePlatform::OnLevelThemeChanged(const LevelTheme& theme) {
    const auto& set = theme.balancePlatform;
    if (!set) return;
    if (rendererPlatfrom) rendererPlatfrom->SetSharedMaterials({set->sides, set->middle});
    for (const auto& nut : {rendererNutMoving1, rendererNutMoving2, rendererNutStationary1, rendererNutStationary2}) {
        if (nut) nut->SetSharedMaterials({set->nut});
    }
}

BalancePlatform::Righting BalancePlatform::RightingAt(float angle) {
    if (std::abs(angle) <= levelEnough) return {};
    // Squaring loses the sign, so copysign restores it and the minus turns the speed against the
    // tilt. At 3 degrees the speed is -9 and the force 12; from 5 degrees on the force stays at
    // 20.
    return {-std::copysign(angle * angle, angle), Math::Clamp(4.0f * std::abs(angle), 0.0f, strongestRighting)};
}

void BalancePlatform::Init() {
    TurningObject::Init();
    // No hinge is made for the automatic way, so users of platformHinge must test it first.
    if (automaticMovement) return;
    // The ball tips it about its axle, as far as its angle either way.
    auto& hinge = Object().GetOrAddComponent<Engine::HingeJoint>();
    hinge.anchor = Math::zero;
    hinge.axis = Math::right;
    hinge.useLimits = true;
    hinge.minAngle = -rotationAngle;
    hinge.maxAngle = rotationAngle;
    platformHinge = hinge;
}

void BalancePlatform::OnLevelEnablePhysics(bool state) {
    EnsureInit();
    if (theCollider) theCollider->SetEnabled(state);
    // Held still whichever way the switch goes; OnLevelReset then frees the body if it is to
    // swing.
    if (rigidbody) rigidbody->SetKinematic(true);
}

void BalancePlatform::OnLevelReset() {
    EnsureInit();
    if (rigidbody) rigidbody->SetKinematic(automaticMovement);
    if (automaticMovement) return TurningObject::OnLevelReset();
    SetMotor(false, 0.0f, 0.0f);
    // The base's FixedUpdate skips OnFixedUpdate until the schedule is started again, so nothing
    // rights the platform before then.
    schedule.isActive = false;
    activated = false;
    wait = 0;
    contacts = 0;
    GetTransform().SetRotation(initialRotation);
    if (rigidbody) rigidbody->SetAngularVelocity(Math::zero);
}

void BalancePlatform::OnFixedUpdate() {
    if (automaticMovement) return MovingObject::OnFixedUpdate();
    if (!initialized) return;
    if (contacts > 0) {
        if (wait <= longFree) ++wait;
        return;
    }
    // The first free step after a touch starts the count afresh, whatever it reached during the
    // contact.
    if (std::exchange(activated, false)) wait = 0;
    // Nine free steps return here and the tenth goes on to the motor. The count stops just past
    // longFree, so a platform left alone for long cannot overflow it.
    if (wait <= longFree && wait++ < settleSteps) return;
    const Righting righting = RightingAt(platformHinge ? platformHinge->Angle() : 0.0f);
    // Worked out anew each step, so the push weakens as the tilt shrinks and the motor goes off
    // within half a degree of level.
    SetMotor(righting.force > 0.0f, righting.targetVelocity, righting.force);
}

void BalancePlatform::OnCollisionEnter(const Engine::Collision&) {
    if (!IsFree()) return;
    // Off at once, so that the motor does not work against whatever has landed.
    SetMotor(false, 0.0f, 0.0f);
    activated = true;
    ++contacts;
}

void BalancePlatform::OnCollisionExit(const Engine::Collision&) {
    // A reset clears the count, so the end of a contact from before it must not take the count
    // below zero.
    if (IsFree() && contacts > 0) --contacts;
}

void BalancePlatform::SetMotor(bool on, float targetVelocity, float force) {
    if (!platformHinge) return;
    platformHinge->useMotor = on;
    platformHinge->motorVelocity = targetVelocity;
    platformHinge->motorForce = force;
}

}  // namespace Vessa
