/*
 * Checks whether a run's recording may go out and, if it may, builds the backend race from it.
 * Init keeps the callback, asks CanUpload, and then either closes the mediator or notes the run in
 * the shared LastUpload record and prepares the race. The callback fires from OnDestroyMediator,
 * so a refusal and a backend response report along the same path, with the id still at -1 when
 * none was received.
 */
#include "flow/races/MediatorUploadGameRecord.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/runtime/PerRun.h"
#include "flow/hub/DebugFlags.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "progress/recordings/BackendRaceRecords.h"
#include "progress/recordings/GameRecord.h"

namespace Vessa {

// One record serves all instances, because the repeat and interval checks need what an earlier
// mediator accepted.
MediatorUploadGameRecord::LastUpload& MediatorUploadGameRecord::Last() {
    return Engine::PerRun<LastUpload>();
}

Engine::Ref<MediatorUploadGameRecord> MediatorUploadGameRecord::Create(SharedData& shared, GameRecord& gameRecord,
                                                                       int runTimeInMilliseconds, int deathCount,
                                                                       BackendRaceStatus raceStatus,
                                                                       Engine::Action<std::int64_t> onUploadFinished) {
    return Open<MediatorUploadGameRecord>(shared, gameRecord, runTimeInMilliseconds, deathCount, raceStatus,
                                          std::move(onUploadFinished));
}

void MediatorUploadGameRecord::Init(GameRecord& gameRecord, int runTimeInMilliseconds, int deathCount,
                                    BackendRaceStatus raceStatus, Engine::Action<std::int64_t> onUploadFinished) {
    // Stored before the check, since a refusal closes the mediator and the callback is called on
    // that way out.
    OnUploadFinished = std::move(onUploadFinished);
    levelID = shared.currGameplayData ? shared.currGameplayData->levelID : 0;
    if (!CanUpload(raceStatus, runTimeInMilliseconds)) {
        DestroyMediator();
        return;
    }
    // Written only after CanUpload has passed; any earlier, an unfinished run would match its own
    // entry and be refused as already sent.
    LastUpload& last = Last();
    last.time = static_cast<float>(Engine::Time::RealtimeSinceStartup());
    last.runTime = runTimeInMilliseconds;
    last.level = static_cast<float>(levelID);
    UploadRecordingOnServer(gameRecord, runTimeInMilliseconds, deathCount, raceStatus);
}

bool MediatorUploadGameRecord::CanUpload(BackendRaceStatus raceStatus, int runTimeInMilliseconds) const {
    if (DebugFlags::checkpointsMovedBall) {
        Engine::Log::Info("Game record will not be sent to server (CHEATING)");
        return false;
    }
    const LastUpload& last = Last();
    // A finished race skips the repeat and interval checks, but still has to pass the cheat check
    // above and the length limit below.
    if (raceStatus != BackendRaceStatus::Finished) {
        if (runTimeInMilliseconds == last.runTime && static_cast<float>(levelID) == last.level) {
            Engine::Log::Info("Game record will not be sent to server (ALREADY SENT)");
            return false;
        }
        // After an upload accepted at 10.0 s, one at 11.0 s is refused and one at 11.5 s passes.
        if (Engine::Time::RealtimeSinceStartup() - last.time < shortestInterval) {
            Engine::Log::Info("Game record will not be sent to server (FLOODING)");
            return false;
        }
    }
    // A run of exactly 600000 ms still passes.
    if (runTimeInMilliseconds > longestRunTime) {
        Engine::Log::Info("Game record will not be sent to server (TIME EXCEEDED)");
        return false;
    }
    return true;
}

void MediatorUploadGameRecord::UploadRecordingOnServer(GameRecord& gameRecord, int runTimeInMilliseconds,
                                                       int deathCount, BackendRaceStatus raceStatus) {
    // Prepared, not sent: the game has no backend to race against.
    if (shared.economy)
        uploadedRace =
            BackendUtils::CreateBackendRace(*shared.economy, gameRecord, runTimeInMilliseconds, deathCount, raceStatus);
}

// A null response leaves the id as it was, and closing then hands that id to the callback.
void MediatorUploadGameRecord::Backend_OnSaveRaceResponse(const ResponseContentSaveRaceData* response) {
    if (response) uploadedRaceID = response->RaceId;
    if (IsAlive()) DestroyMediator();
}

void MediatorUploadGameRecord::OnDestroyMediator() {
    if (OnUploadFinished) OnUploadFinished(uploadedRaceID);
}

}  // namespace Vessa
