#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "flow/hub/BaseMediator.h"
#include "progress/recordings/GameRecord.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {

class Level;
class PlayTestController;
class PlaytestHost;
class StateDebugGame;
namespace Shared {
class VessaTarget;
}

/// A race of the backend replayed on its level in place of the tester: the play-record panel's LOAD fetches the race
/// of the id typed, its level is laid and the race's recording runs on it with the camera behind it; PLAY starts the
/// replay, the level and the run's clock again.
class MediatorPlayARace final : public BaseMediator {
public:
    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorPlayARace> Create(SharedData& shared, Engine::Ref<PlayTestController> testUI,
                                                 PlaytestHost& debugController, StateDebugGame& stateDebugGame);

    void Init(Engine::Ref<PlayTestController> testUI, PlaytestHost& debugController, StateDebugGame& stateDebugGame);
    void PlaytestUI_PlayRecordLoad(std::int64_t raceID);
    void PlaytestUI_PlayRecordPlay();
    void PlaytestUI_OnGetRaceResponse(const ResponseContentGetRaceData* data);
    static void SetupLevelForMission(Level& level, MissionTypes_old missionType);

    [[nodiscard]] const std::optional<BackendRace>& LoadedRace() const { return loadedBackendRace; }

private:
    void OnDestroyMediator() override;
    void RecordingLevel_OnLoaded();

    Engine::Ref<PlayTestController> testUI;
    PlaytestHost* debugController = nullptr;
    StateDebugGame* stateDebugGame = nullptr;
    std::optional<BackendRace> loadedBackendRace;
    std::shared_ptr<GameRecord> loadedGameRecord;
    Engine::Ref<Shared::VessaTarget> replayTarget;
};

}  // namespace Vessa
