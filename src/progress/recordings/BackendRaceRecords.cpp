/*
 * Packs a finished run, the player's current ball and the encoded recording into the records that
 * the backend takes.
 */
#include "progress/recordings/BackendRaceRecords.h"

#include "foundation/game/GameCommon.h"
#include "progress/economy/Economy.h"

namespace Vessa::BackendUtils {

BackendRace CreateBackendRace(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds, int deathCount,
                              BackendRaceStatus raceStatus) {
    const VessaSphereData sphere = economy.GetCurrentUserSphere();
    // The caller's recording is changed in place, and this must happen before Encode below, or the
    // text would carry the ball and time it held before.
    gameRecord.sphereModel = sphere.model;
    gameRecord.sphereTopSpeed = GameCommon::GetPhysicalTopSpeed(sphere.topSpeed);
    gameRecord.sphereHandling = GameCommon::GetPhysicalHandling(sphere.handling);
    // 61234 milliseconds become 61.234 seconds; Encode writes three decimals, which keeps the
    // milliseconds.
    gameRecord.gameTimeInSeconds = static_cast<float>(runTimeInMilliseconds) / 1000.0f;

    BackendRace race;
    race.UserName = economy.GetPlayerName();
    race.Track = 0;
    race.SphereModel = static_cast<int>(sphere.model);
    race.SphereSpeed = gameRecord.sphereTopSpeed;
    race.SphereHandling = gameRecord.sphereHandling;
    race.Time = runTimeInMilliseconds;
    race.Respawns = deathCount;
    race.RaceStatus = raceStatus;
    race.RaceData = gameRecord.Encode();
    return race;
}

BackendProgress CreateBackendProgress(Economy& economy, GameRecord& gameRecord, int runTimeInMilliseconds,
                                      int deathCount, BackendRaceStatus raceStatus) {
    // Fills only the race, and changes the recording as CreateBackendRace does.
    return {.race = CreateBackendRace(economy, gameRecord, runTimeInMilliseconds, deathCount, raceStatus)};
}

}  // namespace Vessa::BackendUtils
