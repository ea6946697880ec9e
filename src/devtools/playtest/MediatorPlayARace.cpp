/*
 * Replays a race from the backend on its own level. An id from the play-record panel goes to the
 * backend; the response handler keeps the race and its recording, swaps the shared level and waits
 * for the new one to load. The load handler then hands the recording to the record player, points
 * the camera at the replayed ball and starts everything through the same method the PLAY button
 * uses. The level and the record player live in the shared data, so other users of that data see
 * the swap.
 */
#include "devtools/playtest/MediatorPlayARace.h"

#include "devtools/debug/DebugRespawner.h"
#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "services/backend/Backend.h"

namespace Vessa {

Engine::Ref<MediatorPlayARace> MediatorPlayARace::Create(SharedData& shared, Engine::Ref<PlayTestController> testUI,
                                                         PlaytestHost& debugController,
                                                         StateDebugGame& stateDebugGame) {
    return Open<MediatorPlayARace>(shared, std::move(testUI), debugController, stateDebugGame);
}

// Hooks the panel's two actions to this mediator; OnDestroyMediator undoes the hooks. A null
// controller is accepted, and the later uses of testUI test for it too.
void MediatorPlayARace::Init(Engine::Ref<PlayTestController> ui, PlaytestHost& host, StateDebugGame& state) {
    testUI = std::move(ui);
    debugController = &host;
    stateDebugGame = &state;
    if (testUI) {
        testUI->playRecordPanel.OnLoadGameRecord = {*this, [this](std::int64_t id) { PlaytestUI_PlayRecordLoad(id); }};
        testUI->playRecordPanel.OnPlayGameRecord = {*this, [this] { PlaytestUI_PlayRecordPlay(); }};
    }
    if (const auto respawner = Engine::Scene::FindComponent<DebugRespawner>(true)) respawner->Object().SetActive(false);
}

void MediatorPlayARace::OnDestroyMediator() {
    // The level belongs to the shared data and can outlive this mediator, so its subscription is
    // dropped even when there is no panel to unhook.
    if (shared.currentLevel) shared.currentLevel->OnLoaded.RemoveAll(*this);
    if (!testUI) return;
    testUI->playRecordPanel.OnLoadGameRecord = {};
    testUI->playRecordPanel.OnPlayGameRecord = {};
}

void MediatorPlayARace::PlaytestUI_PlayRecordLoad(std::int64_t raceID) {
    // The scene's backend client, when it has one, fetches the race.
    const auto backend = Engine::Scene::FindComponent<Backend>();
    if (!backend) return Engine::Log::Warning("The playtest has no backend client to fetch race {} from", raceID);
    backend->GetRace(raceID, {*this, &MediatorPlayARace::PlaytestUI_OnGetRaceResponse});
}

void MediatorPlayARace::PlaytestUI_OnGetRaceResponse(const ResponseContentGetRaceData* data) {
    // The response in its text form, the JSON of its record.
    Engine::Log::Info("PlaytestUI_OnGetRaceResponse: received race {}", data ? Engine::WriteRecord(*data) : "");
    // A missing response or an id of zero changes nothing. Past this point the race is stored
    // before its recording is checked, so an invalid recording leaves LoadedRace() on the new race
    // while the current level stays.
    if (!data || !data->Race.Id) return;
    loadedBackendRace = data->Race;
    loadedGameRecord = std::make_shared<GameRecord>(data->Race.RaceData);
    if (!loadedGameRecord->isValid) return;
    if (stateDebugGame) stateDebugGame->SetReplayLevelLoaded(false);
    if (shared.currentLevel) {
        // Unsubscribing first keeps a level that is still loading from calling back for the new
        // race.
        shared.currentLevel->OnLoaded.RemoveAll(*this);
        shared.currentLevel->Destroy();
    }
    shared.currentLevel = ResourceHandler::LoadLevel(data->Race.Track, data->Race.TrackVersion, "");
    if (!shared.currentLevel) return;
    Level& level = *shared.currentLevel;
    SetupLevelForMission(level, data->Race.RaceType);
    // Subscribed before Init, so a load that completes inside Init is not missed. The mission
    // setup above also has to come before it.
    level.OnLoaded.Add(*this, &MediatorPlayARace::RecordingLevel_OnLoaded);
    level.Init(Math::zero, Math::identity, true);
}

void MediatorPlayARace::SetupLevelForMission(Level& level, MissionTypes_old missionType) {
    if (missionType == MissionTypes_old::CollectCoins_old)
        level.PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    if (missionType == MissionTypes_old::CollectKey_old) level.PrepareActiveCollectableKey(0, 0);
}

// Runs once per laid level, as it removes its own subscription first. It needs the level,
// recording and race that the response handler stored, and does nothing if one is gone.
void MediatorPlayARace::RecordingLevel_OnLoaded() {
    if (!shared.currentLevel || !loadedGameRecord || !loadedBackendRace) return;
    shared.currentLevel->OnLoaded.RemoveAll(*this);
    if (stateDebugGame) stateDebugGame->SetReplayLevelLoaded(true);
    GameRecordPlayer* const player = shared.gameRecordPlayer.Get();
    if (!player) return;
    player->SetFinishPoint(shared.currentLevel->GetFinishPoint());
    // Earlier recordings go out before this one comes in, so replays do not pile up in the player.
    player->UnloadGameRecords();
    replayTarget =
        player->LoadGameRecord(loadedGameRecord, loadedBackendRace->RaceStatus == BackendRaceStatus::Finished,
                               loadedGameRecord->sphereModel, true, loadedBackendRace->UserName, false);
    Gameplay& gameplay = *shared.gameplay;
    gameplay.ActivateCamera(true);
    gameplay.EnableCamera(true, replayTarget);
    gameplay.SetCameraMode(CameraMode::game);
    PlaytestUI_PlayRecordPlay();
}

// Serves both the first start and each later PLAY. The level is reset before it starts and the
// clock is zeroed before it runs, so a repeat begins from the same state as the first.
void MediatorPlayARace::PlaytestUI_PlayRecordPlay() {
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->StartPlaying();
    if (shared.currentLevel) {
        shared.currentLevel->SetEnablePhysics(true);
        shared.currentLevel->ResetLevel();
        shared.currentLevel->StartLevel();
    }
    if (testUI) {
        testUI->RunTimer().ResetTimer();
        testUI->RunTimer().StartTimer();
    }
}

}  // namespace Vessa
