/*
 * Binds the members of a MovingSchedule to field names ending in Spike or Item. Two schedules in
 * one item can thus be described to the same Fields without their names clashing. Both functions
 * bind by reference and keep nothing themselves.
 */
#include "gameplay/authoring/items/movers/TimingFields.h"

#include "engine/core/Fields.h"

namespace Vessa::TimingFields {

void DescribeSpike(Engine::Fields& fields, MovingSchedule& timing) {
    fields("startDelaySpike", timing.startDelay)("startDirectionSpike", timing.startDirection)(
        "startTSpike", timing.startT)("loopTypeSpike", timing.loopType);
    fields("forwardDurationSpike", timing.forwardDuration)("forwardCurveSpike", timing.forwardCurve)(
        "forwardPauseSpike", timing.forwardPause);
    fields("backwardsDurationSpike", timing.backwardsDuration)("backwardsCurveSpike", timing.backwardsCurve)(
        "backwardsPauseSpike", timing.backwardsPause);
}

// Names the same ten members as DescribeSpike, but in another order: startT comes before
// startDirection and each pause before its curve. A member added to the schedule has to be named
// in both.
void DescribeItem(Engine::Fields& fields, MovingSchedule& timing) {
    fields("startDelayItem", timing.startDelay)("startTItem", timing.startT)("startDirectionItem",
                                                                             timing.startDirection);
    fields("loopTypeItem", timing.loopType)("forwardDurationItem", timing.forwardDuration)(
        "forwardPauseItem", timing.forwardPause)("forwardCurveItem", timing.forwardCurve);
    fields("backwardsDurationItem", timing.backwardsDuration)("backwardsPauseItem", timing.backwardsPause)(
        "backwardsCurveItem", timing.backwardsCurve);
}

}  // namespace Vessa::TimingFields
