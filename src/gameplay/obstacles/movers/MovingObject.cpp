/*
 * Drives a MovingSchedule from the physics clock and hands the progress it returns to
 * UpdateObject, where a derived class does the posing. While the schedule waits or rests there is
 * no progress, so the object is left as it was last posed.
 */
#include "gameplay/obstacles/movers/MovingObject.h"

#include "engine/core/Time.h"

namespace Vessa {

void MovingObject::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    schedule.Describe(fields);
}

void MovingObject::OnLevelReset() {
    schedule.Reset();
    const auto start = schedule.StartProgress();
    UpdateObject(start.t, start.direction);
}

void MovingObject::FixedUpdate() {
    // Overrides of OnFixedUpdate rely on this check: they run only while the schedule is active.
    if (Engine::Time::FixedDeltaTime() < MovingSchedule::shortestStep || !schedule.isActive) return;
    OnFixedUpdate();
}

void MovingObject::OnFixedUpdate() {
    if (const auto progress = schedule.Step(Engine::Time::Now(), Engine::Time::FixedDeltaTime())) {
        UpdateObject(progress->t, progress->direction);
    }
}

}  // namespace Vessa
