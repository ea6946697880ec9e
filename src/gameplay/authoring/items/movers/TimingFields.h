#pragma once

// The fields of a timing held beside others in one item, each name carrying the suffix of what it times.

#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa::TimingFields {

/// The timing of a spike's thrust: `startDelaySpike` and so on.
void DescribeSpike(Engine::Fields& fields, MovingSchedule& timing);
/// The timing of what carries an obstacle along its path: `startDelayItem` and so on.
void DescribeItem(Engine::Fields& fields, MovingSchedule& timing);

}  // namespace Vessa::TimingFields
