/*
 * Steps towards the end of the current leg each frame and, once there, lets DecorLeg choose the
 * next end. Progress lives in the object's own position, so a hold merely pauses it.
 */
#include "gameplay/environment/scenery/DecorMoveFromAToB.h"

#include "gameplay/environment/scenery/DecorClock.h"
#include "gameplay/environment/scenery/DecorHold.h"
#include "gameplay/environment/scenery/DecorRandom.h"

namespace Vessa {

REGISTER_COMPONENT(DecorMoveFromAToB);

void DecorMoveFromAToB::Describe(Engine::Fields& fields) {
    fields("useUnscaledTime", useUnscaledTime)("moveSpeed", moveSpeed)("pointA", pointA)("pointB", pointB);
    fields("randomStartPoint", randomStartPoint)("startFromB", startFromB)("loopType", loopType);
}

void DecorMoveFromAToB::Start() {
    // Changes only where it stands; the first end still depends on `startFromB`.
    if (randomStartPoint) GetTransform().SetLocalPosition(glm::mix(pointA, pointB, DecorRandom::Value()));
    endPos = leg.Start(startFromB) ? pointB : pointA;
}

void DecorMoveFromAToB::Update() {
    if (DecorHold::IsHeld(*this)) return;
    Engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(
        Math::MoveTowards(transform.LocalPosition(), endPos, moveSpeed * DecorClock::DeltaTime(useUnscaledTime)));
    if (glm::distance(transform.LocalPosition(), endPos) >= arrival) return;
    // On arriving at B, a restart jumps to A and heads for B again, while a yoyo heads for A from
    // where it is.
    const DecorLeg::Turn turn = leg.Arrive(loopType);
    if (turn.jumpToA) transform.SetLocalPosition(*turn.jumpToA ? pointA : pointB);
    endPos = turn.headsForB ? pointB : pointA;
}

}  // namespace Vessa
