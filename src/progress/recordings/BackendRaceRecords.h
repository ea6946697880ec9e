#pragma once

#include "progress/recordings/GameRecord.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {
class Economy;
}

// A finished run as the backend stores it. The conversions of plain values are in services/backend/BackendUtils.h;
// these need the player's inventory and the run's recording, which live on this floor.
namespace Vessa::BackendUtils {

/// The race of a finished run, in the player's current ball. The recording takes that ball, its physical top speed and
/// handling, and the run's time, and travels as its text form. The race names no level: its caller sets `Track` and
/// `TrackVersion`.
BackendRace CreateBackendRace(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds, int deathCount,
                              BackendRaceStatus raceStatus);
/// A progress record of that race; the queue that sends it adds the inventory.
BackendProgress CreateBackendProgress(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                      int deathCount, BackendRaceStatus raceStatus);

}  // namespace Vessa::BackendUtils
