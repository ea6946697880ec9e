/*
 * Joins the shared bumper parts to a mover's schedule and path. Level init gives the route the
 * bumper's transform; after that, UpdateObject turns the schedule's time and direction into a
 * place along the path and takes on the pose found there.
 */
#include "gameplay/obstacles/bumpers/MovingPushBumper.h"

#include "gameplay/environment/themes/LevelTheme.h"

namespace Vessa {

REGISTER_COMPONENT(MovingPushBumper);
REGISTER_COMPONENT(MovingPushBumperTrigger);

void MovingPushBumper::Describe(Engine::Fields& fields) {
    MovingObject::Describe(fields);
    DescribeParts(fields);
    route.Describe(fields);
}

void MovingPushBumper::OnLevelThemeChanged(const LevelTheme& theme) {
    if (const auto& set = theme.movingPushBumper) {
        Dress(set->bumperFront, set->bumperLineLight, set->bumperLineDark, set->baseBody, set->baseNut);
    }
}

void MovingPushBumper::OnLevelInit() {
    route.TakeLevelLocation(GetTransform());
    route.ReportIfEmpty(Object().Name());
}

void MovingPushBumper::UpdateObject(float currentT, int currentDirection) {
    // When the route yields no pose, the bumper stays where it is.
    if (const auto pose = route.PoseAt(schedule.AlongPath(currentT, currentDirection))) {
        GetTransform().SetPositionAndRotation(pose->position, pose->rotation);
    }
}

}  // namespace Vessa
