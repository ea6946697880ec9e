#pragma once

#include <cstdint>

#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {

class GameRecord;

/// Prepares a finished run's recording as a race for the game's backend, after refusing one that is cheated,
/// repeated, too frequent or too long. It sends nothing; a refused one closes at once and reports -1.
class MediatorUploadGameRecord final : public BaseMediator {
public:
    static constexpr int longestRunTime = 600000;    // ms
    static constexpr float shortestInterval = 1.5f;  // s of real time between two accepted uploads

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorUploadGameRecord> Create(SharedData& shared, GameRecord& gameRecord,
                                                        int runTimeInMilliseconds, int deathCount,
                                                        BackendRaceStatus raceStatus,
                                                        Engine::Action<std::int64_t> onUploadFinished);
    void Init(GameRecord& gameRecord, int runTimeInMilliseconds, int deathCount, BackendRaceStatus raceStatus,
              Engine::Action<std::int64_t> onUploadFinished);

    [[nodiscard]] bool CanUpload(BackendRaceStatus raceStatus, int runTimeInMilliseconds) const;
    void UploadRecordingOnServer(GameRecord& gameRecord, int runTimeInMilliseconds, int deathCount,
                                 BackendRaceStatus raceStatus);
    /// The backend's answer to the race saved; nothing connects it yet.
    void Backend_OnSaveRaceResponse(const ResponseContentSaveRaceData* response);

    [[nodiscard]] const BackendRace& UploadedRace() const { return uploadedRace; }

    /// What the last accepted upload was, for as long as the game runs.
    struct LastUpload {
        float time = 0.0f;  // s of real time since the start
        float level = -1.0f;
        int runTime = 0;  // ms
    };
    static LastUpload& Last();

private:
    void OnDestroyMediator() override;

    int levelID = 0;
    BackendRace uploadedRace;
    std::int64_t uploadedRaceID = -1;
    Engine::Action<std::int64_t> OnUploadFinished;
};

}  // namespace Vessa
