/*
 * Turns a schedule's steps into eased progress for its owner. FixedUpdate steps the schedule, and
 * UpdateObject eases the result and passes it to the callback. The owner must set the callback
 * before OnLevelReset, or the starting pose is lost.
 */
#include "gameplay/obstacles/movers/MovingBehaviour.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace Vessa {

REGISTER_COMPONENT(MovingBehaviour);

void MovingBehaviour::Describe(Engine::Fields& fields) {
    CachedComponent::Describe(fields);
    schedule.Describe(fields);
}

float MovingBehaviour::CalculateCurrentT(float timeT, int direction) const {
    // Backward moves are mirrored: an eased value of 0.3 comes out as 0.7.
    const float value = LevelEditorShared::Curve::GetValue(timeT, schedule.Curve(direction), 0.0f);
    return direction >= 1 ? value : 1.0f - value;
}

void MovingBehaviour::OnLevelReset() {
    schedule.Reset();
    const auto start = schedule.StartProgress();
    UpdateObject(start.t, start.direction);
}

void MovingBehaviour::UpdateObject(float currentT, int currentDirection) const {
    if (!updateObjectCallback) return;
    updateObjectCallback(CalculateCurrentT(Math::Clamp(currentT, 0.0f, 1.0f), currentDirection), currentDirection);
}

void MovingBehaviour::FixedUpdate() {
    // An inactive schedule or too short a physics step leaves the owner where it is.
    if (Engine::Time::FixedDeltaTime() < MovingSchedule::shortestStep || !schedule.isActive) return;
    if (const auto progress = schedule.Step(Engine::Time::Now(), Engine::Time::FixedDeltaTime())) {
        UpdateObject(progress->t, progress->direction);
    }
}

}  // namespace Vessa
