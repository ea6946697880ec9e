/*
 * Turns a schedule's linear progress into a pose on a path and moves a body there. The schedule
 * eases the progress and mirrors it on a backward move, the route gives the pose, and the derived
 * class names the body.
 */
#include "gameplay/obstacles/movers/PathFollower.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Vessa {

void PathFollower::Describe(Engine::Fields& fields) {
    MovingObject::Describe(fields);
    fields("theCollider", theCollider);
    route.Describe(fields);
}

float PathFollower::PathProgress(float currentT, int currentDirection) const {
    // With a linear curve, 0.25 of a backward move lies at 0.75 of the path.
    return schedule.AlongPath(currentT, currentDirection);
}

void PathFollower::OnLevelInit() {
    route.TakeLevelLocation(GetTransform());
    route.ReportIfEmpty(Object().Name());
}

void PathFollower::OnLevelEnablePhysics(bool state) {
    if (theCollider) theCollider->SetEnabled(state);
}

void PathFollower::UpdateObject(float currentT, int currentDirection) {
    Engine::Rigidbody* body = Body();
    const auto pose = route.PoseAt(PathProgress(currentT, currentDirection));
    // Without a body, or a pose from the route, the step changes nothing.
    if (!body || !pose) return;
    body->MovePosition(pose->position);
    body->MoveRotation(pose->rotation);
}

}  // namespace Vessa
