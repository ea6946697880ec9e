/*
 * Works as a pair with DecorLeg: Update turns towards the end pose, and on arrival the leg says
 * whether to jump and which pose comes next.
 */
#include "gameplay/environment/scenery/DecorRotateFromAToB.h"

#include "gameplay/environment/scenery/DecorClock.h"
#include "gameplay/environment/scenery/DecorHold.h"

namespace Vessa {

REGISTER_COMPONENT(DecorRotateFromAToB);

void DecorRotateFromAToB::Describe(Engine::Fields& fields) {
    fields("useUnscaledTime", useUnscaledTime)("rotationSpeed", rotationSpeed)("rotationA", rotationA);
    fields("rotationB", rotationB)("startFromB", startFromB)("loopType", loopType);
}

void DecorRotateFromAToB::Start() {
    endRotation = leg.Start(startFromB) ? rotationB : rotationA;
}

void DecorRotateFromAToB::Update() {
    if (DecorHold::IsHeld(*this)) return;
    Engine::Transform& transform = GetTransform();
    // As a quaternion the pose loses full turns, so angles of 0 and 360 are the same end.
    const Quaternion target = Math::Euler(endRotation);
    transform.SetLocalRotation(
        Math::RotateTowards(transform.LocalRotation(), target, rotationSpeed * DecorClock::DeltaTime(useUnscaledTime)));
    if (Math::Angle(transform.LocalRotation(), target) >= arrival) return;
    const DecorLeg::Turn turn = leg.Arrive(loopType);
    // A restart from A to B snaps back to A and keeps B as its end; an incremental leg keeps both
    // pose and end.
    if (turn.jumpToA) transform.SetLocalEulerAngles(*turn.jumpToA ? rotationA : rotationB);
    endRotation = turn.headsForB ? rotationB : rotationA;
}

}  // namespace Vessa
