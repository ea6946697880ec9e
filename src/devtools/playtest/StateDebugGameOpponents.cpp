// The playtest's opponents (recorded runs, ghosts), its recording panel and its level crawler.
#include <cfloat>

#include "devtools/playtest/DebugController.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/PlaytestOpponents.h"
#include "devtools/playtest/StateDebugGame.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/VessaSphereDetails.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/text/NameGenerator.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/AIInputProcessorGhost.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/opponents/learned/MLEnvironmentModel.h"
#include "gameplay/opponents/learned/MLLevelDataProvider.h"
#include "gameplay/opponents/learned/MLRaceParticipant.h"
#include "gameplay/opponents/learned/MLSphereAgentInterface.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Vessa {
namespace {

// Sets opponents beside the tester's ball, keeps the tester's own run and walks through the
// numbered levels. When the sphere starts, recorded runs are loaded into the shared record player
// and set going, and the learned agents are activated if their model is present. Ghosts and
// learned agents are built from the current level's start spawn point, and both builders first
// release the set built before, so building again replaces it. A finished recording is held in
// runGameRecord, which the panel's play and save actions work on. The crawler moves on by one
// loaded level per call and gathers the coin counts in log.
constexpr int lastNumberedRecording = 99;
// Counts gaps in total, not in a row. With files 1, 2, 4 and 5 present, the search notes 3, 6 and
// 7 as missing and stops there, so a file 8 would not be found.
constexpr int missingRecordingsToStop = 3;
constexpr float ghostsAhead = 5.0f;         // m past the start spawn point
constexpr float learnedAgentsAhead = 2.0f;  // m: the base of the learned opponents' grid
// First and last VessaSphereModels values that a learned opponent's ball is drawn from, so
// renumbering that enum changes which balls can appear.
constexpr int firstAgentModel = 3;
constexpr int lastAgentModel = 38;
// One ghost is made per entry, and the entry's enum name is also the name its opponent is created
// with.
constexpr std::array ghostModels{VessaSphereModels::Skull, VessaSphereModels::Cat,      VessaSphereModels::Melon,
                                 VessaSphereModels::Money, VessaSphereModels::Baseball, VessaSphereModels::Basketball,
                                 VessaSphereModels::Cake};

}  // namespace

// Reads the active scene's name, not the level number picked on the playtest screen. A name
// without a prefix gives an empty string, and all three outputs are overwritten.
void StateDebugGame::SceneLevelIdentity(int& id, int& version, std::string& prefix) const {
    const std::string& scene = Engine::Scene::ActiveName();
    id = ResourceHandler::ExtractLevelID(scene);
    version = ResourceHandler::ExtractLevelVersion(scene);
    prefix = ResourceHandler::ExtractLevelPrefix(scene).value_or("");
}

// Needs a current level, as it is dereferenced unchecked; both callers in this file are reached
// only after that test.
OrientedPoint StateDebugGame::StartSpawnAhead(float ahead) const {
    const Level& level = *shared.currentLevel;
    const OrientedPoint start = level.GetStartSpawnPoint(Space::Self);
    // The offset is applied in the spawn point's own frame and the result is then taken through
    // the level's transform, so the point stays ahead of the start wherever the level stands or
    // however it is turned.
    const OrientedPoint forward = start.TransformOrientedPoint(OrientedPoint({0.0f, 0.0f, ahead}, Math::identity));
    return level.TransformOrientedPoint(OrientedPoint(forward.position, start.rotation));
}

// The recorded runs.

void StateDebugGame::Gameplay_OnSphereStart_RunStart() {
    // The video helper's recorder runs from each attempt's start, and its file recordings stay loaded.
    if (!video) {
        // Recording starts whether or not the panel is shown; the panel only adds the controls.
        // The unload that follows clears the last attempt's runs, which is what lets LoadOpponents
        // run again at each start outside video mode.
        if (shared.gameRecorder) shared.gameRecorder->StartRecording();
        if (shared.gameRecordPlayer) shared.gameRecordPlayer->UnloadGameRecords();
    }
    if (testUI && debugController.showRecordingUI) {
        SaveRecordPanel& panel = testUI->saveRecordPanel;
        panel.Show();
        panel.SetActions({*this, [this] { Recording_PlayGameRecord(); }},
                         {*this, [this] { Recording_SaveGameRecord(); }},
                         {*this, [this] { Recording_FinishRecording(); }});
        // Finish is the one button on offer until there is a record; Recording_FinishRecording
        // swaps it for play and save.
        panel.buttonFinish = true;
        panel.buttonPlay = panel.buttonSave = false;
        panel.textTitle = "Recording gameplay...";
        panel.textDescription.clear();
        recordingInProgress = true;
    }
    // The built-in runs come once a level: loaded again at every start they would pile up.
    if (!video || !builtInOpponentsLoaded) LoadOpponents();
    // Matters in video mode only, since without it the test above loads the runs regardless of
    // this flag.
    builtInOpponentsLoaded = true;
    // Comes after the loading, so that the runs just added are there when playback begins.
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->StartPlaying();
    if (model) model->ActivateAgents(true);
}

void StateDebugGame::LoadOpponents() {
    if (!shared.gameRecordPlayer) return;
    int id = 0, version = 0;
    std::string prefix;
    SceneLevelIdentity(id, version, prefix);
    // Returns false when no such recording exists for this level, which the numbered search counts
    // as a gap. On success the record is moved into shared ownership and handed to the player with
    // a random ball model.
    const auto load = [&](const std::string& file) {
        Engine::Log::Info("Loading opponent: {} for levelID: {} levelVersion: {} levelPrefix: {}", file, id, version,
                          prefix);
        auto record = GameRecordsHandler::LoadGameRecordFromResources(id, version, prefix, file);
        if (!record) return false;
        const std::string name = debugController.randomOpponentsName ? TelvaneX::NameGenerator::GetRandomName() : file;
        shared.gameRecordPlayer->LoadGameRecord(std::make_shared<GameRecord>(std::move(*record)), true,
                                                VessaSphereDetails::Debug_GetRandomModel(),
                                                debugController.physicalOpponents, name, false);
        return true;
    };
    if (debugController.loadAllAvailableOpponents) {
        int missing = 0;
        for (int file = 1; file <= lastNumberedRecording && missing < missingRecordingsToStop; ++file)
            if (!load(std::to_string(file))) ++missing;
    } else {
        // The result is ignored here, so a listed file that is missing is passed over and the rest
        // still load.
        for (const auto& file : debugController.opponentsToLoad) load(file);
    }
}

void StateDebugGame::Gameplay_OnFinishReached_Continue() {
    if (testUI && debugController.showRecordingUI) Recording_FinishRecording();
}

// Reached from the panel's button and, with the recording panel enabled, from crossing the finish.
// Without the panel's controller or a recorder it returns early and leaves any earlier record in
// place.
void StateDebugGame::Recording_FinishRecording() {
    if (!testUI || !shared.gameRecorder) return;
    shared.gameRecorder->PauseRecording();
    // The record becomes a separate object held by this state, so the fields set below do not
    // touch the recorder's own data.
    runGameRecord = std::make_shared<GameRecord>(shared.gameRecorder->GetGameRecord());
    runGameRecord->sphereHandling = 0.0f;
    runGameRecord->sphereTopSpeed = 0.0f;
    runGameRecord->sphereModel = VessaSphereModels::Tarvik;
    // The run's time is taken from the tester's run timer, the same clock that stamps the learned
    // agents' finishes.
    runGameRecord->gameTimeInSeconds = testUI->RunTimer().GetTime(3);
    SaveRecordPanel& panel = testUI->saveRecordPanel;
    panel.buttonFinish = false;
    panel.buttonPlay = panel.buttonSave = true;
    panel.textTitle = "Recording ready";
    panel.textDescription.clear();
    recordingInProgress = false;
}

void StateDebugGame::Recording_PlayGameRecord() {
    if (!testUI || !shared.gameRecordPlayer || !runGameRecord) return;
    GameRecordPlayer& player = *shared.gameRecordPlayer;
    // Clears the opponents first, so that the tester's run is replayed alone.
    player.UnloadGameRecords();
    const auto target = player.LoadGameRecord(runGameRecord, true, runGameRecord->sphereModel,
                                              debugController.physicalOpponents, "recorded gameplay", false);
    player.StartPlaying();
    // The camera moves to the replayed ball only if the player gave one back; otherwise it stays
    // with its present target.
    if (target) {
        gameplay().GetCameraOperator()->SetVessaTarget(target);
        gameplay().SetCameraMode(CameraMode::game);
    }
}

// Playback is unloaded before the save is tried, so it ends even if the save fails. After a
// failure runGameRecord is kept; after a success the game is reset and started again.
void StateDebugGame::Recording_SaveGameRecord() {
    if (!testUI || !runGameRecord) return;
    if (shared.gameRecordPlayer) shared.gameRecordPlayer->UnloadGameRecords();
    if (!GameRecordsHandler::SaveGameRecordToResources(*runGameRecord, -1)) {
        // The built-in runs are made by the game's own tools: the run stays ready to play or save again.
        Engine::Log::Warning("The recorded run was not saved: built-in runs are made by tools/recordings");
        SaveRecordPanel& panel = testUI->saveRecordPanel;
        panel.Show();
        panel.textTitle = "NOT SAVED";
        panel.textDescription = "Built-in runs come from tools/recordings";
        return;
    }
    ResetAndStartGame();
}

// The ghosts.

void StateDebugGame::ReleaseGhosts() {
    for (const auto& ghost : vessaTargetOpponentGhosts) {
        // The view came from the sphere manager and goes back to it, while the opponent's object
        // is destroyed. A ghost made without a sphere manager or a matching view has none to hand
        // back.
        if (ghost.view && shared.sphereManager && ghost.view->view)
            shared.sphereManager->ReleaseSphereView(ghost.view->view);
        if (ghost.opponent) Engine::Destroy(ghost.opponent->Object());
    }
    vessaTargetOpponentGhosts.clear();
}

void StateDebugGame::CreateGhosts() {
    // Another level's ghosts go with it, so that seven race on each level.
    ReleaseGhosts();
    if (!shared.currentLevel) return;
    for (const VessaSphereModels model : ghostModels) InitOpponentGhost(model);
}

void StateDebugGame::InitOpponentGhost(VessaSphereModels model) {
    PhysicalOpponent& opponent = PhysicalOpponent::Create(Engine::EnumName(model));
    // All ghosts get this same point. It is also where PhysicalOpponent_OnSphereDeath puts an
    // opponent back, unless its spawn point has been changed since.
    opponent.Target().spawnPoint = StartSpawnAhead(ghostsAhead);
    Engine::Ref<VisualSphereGameController> controller;
    if (shared.sphereManager) {
        if (const auto view = shared.sphereManager->GetSphereView(model)) {
            controller = SphereManager::PrepareForGame(*view);
            controller->SetVessaTarget(&opponent.Target());
            controller->Show();
            opponent.visualSphere = controller;
        }
    }
    auto& processor = opponent.Object().AddComponent<AI::AIInputProcessorGhost>();
    processor.vessaTargetSelf = &opponent.Target();
    processor.level = shared.currentLevel;
    processor.physicalOpponent = opponent;
    processor.vessaTargetPlayer = gameplay().GetVessaTarget();
    processor.difficulty = 1.0f;
    opponent.inputProcessor = &processor;
    opponent.Reset();
    // Placed after Reset, in the same order as after a death, so that the spawn point is the last
    // position applied.
    opponent.SetToPositionAndOrientation(opponent.Target().spawnPoint);
    opponent.SetInteractable(false);
    // The ghost is left inactive and not interactable; building it does not set it racing.
    opponent.SetActive(false);
    opponent.Target().playerName = TelvaneX::NameGenerator::GetRandomName();
    vessaTargetOpponentGhosts.push_back({&opponent.Target(), opponent, controller});
}

void StateDebugGame::PhysicalOpponent_OnSphereDeath(PhysicalOpponent& opponent) {
    opponent.Reset();
    opponent.SetToPositionAndOrientation(opponent.Target().spawnPoint);
}

// The learned opponents.

Vector3 StateDebugGame::StartGridOffset(int pos, float spacing, int columns) {
    // At least one column, as the count comes from a setting and zero would make the division and
    // remainder below undefined.
    const int c = std::max(1, columns);
    const int row = pos / c;
    const int col = pos % c;
    // The side follows the place number, not the column. With an odd column count, neighbouring
    // rows are therefore mirrored: of 3 columns, place 1 stands right and place 4, in the same
    // column, left.
    const float side = pos % 2 == 0 ? -1.0f : 1.0f;
    const float x =
        spacing * static_cast<float>((col + 1) / 2) * side - 0.5f * spacing * static_cast<float>((c + 1) % 2);
    return {x, 0.0f, -spacing * static_cast<float>(row + 1)};
}

void StateDebugGame::LoadLearnedAgents() {
    UnloadLearnedAgents();
    // A count below one turns learned opponents off; the earlier set has already been unloaded by
    // then.
    if (debugController.learnedAgentsCount < 1 || !shared.currentLevel) return;
    Level& level = *shared.currentLevel;
    level.DestroyDummyPlatforms();
    model = ResourceHandler::LoadMLEnvironmentModel();
    if (!model) return;
    model->Init(AI::MLEnvironmentModel::AgentVersion::v1);
    // Both start at the far extreme so that the first usable path replaces them. Paths with lowest
    // heights -3 and 1 and furthest z 120 and 340 give -3 and 340.
    float lowest = FLT_MAX;
    float furthest = -FLT_MAX;
    for (const auto& path : level.GetCameraPaths(Space::World)) {
        // An empty path must be skipped, since the index lookups below would read from a list
        // without points.
        if (!path || path->points.empty()) continue;
        lowest = std::min(lowest, path->points[static_cast<std::size_t>(path->GetLowestPointIndex())].y);
        furthest = std::max(furthest, path->points[static_cast<std::size_t>(path->GetFurthestOnZPointIndex())].z);
    }
    model->SetLowestYInLevel(lowest);
    model->SetLervelZLength(furthest);
    const auto provider = std::make_shared<AI::MLLevelDataProvider>(shared.currentLevel);
    model->returnPlayerSpawnPoint = true;
    model->AddRealPlayer(gameplay().GetVessaTarget());
    // The base is 2 m past the start and the grid runs back from it, so with a spacing of 2 the
    // first row stands level with the start spawn point.
    const OrientedPoint base = StartSpawnAhead(learnedAgentsAhead);
    const float handicap = std::clamp(debugController.learnedAgentsHandicap, 0.0f, 1.0f);
    for (int pos = 0; pos < debugController.learnedAgentsCount; ++pos) {
        const auto ballModel =
            static_cast<VessaSphereModels>(Engine::Random::Range(firstAgentModel, lastAgentModel + 1));
        AI::MLSphereAgentInterface* agent = nullptr;
        const auto target = model->AddFollowAgent(handicap, agent, handicap, gameplay().GetCameraOperator()->theCamera);
        // The place number still advances, so an agent that could not be made leaves a gap in the
        // grid.
        if (!target) continue;
        const OrientedPoint place =
            base.TransformOrientedPoint(OrientedPoint(StartGridOffset(pos, debugController.learnedAgentsAtStartSpacing,
                                                                      debugController.learnedAgentsAtStartColumns),
                                                      Math::identity));
        if (agent) {
            agent->SetStartSpawnPoint(place);
            agent->SetCurrentSpawnPoint(place, false);
        }
        target->playerName = TelvaneX::NameGenerator::GetRandomName();
        const auto view = SphereManager::CreateVisualSphere(ballModel, target->playerName);
        // The agent already belongs to the model at this point. Without a view it gets no entry in
        // the start locations and is not counted by LearnedOpponents.
        if (!view) continue;
        const auto controller = SphereManager::PrepareForGame(*view);
        if (!controller) continue;
        controller->SetVessaTarget(target);
        controller->Show();
        learnedAgentsStartLocations.emplace_back(controller, place);
    }
    // Called once the player and the agents have been added and placed.
    model->OnLevelLoaded(provider);
    model->OnAgentFinished.Add(*this, &StateDebugGame::Model_OnAgentFinished);
}

void StateDebugGame::UnloadLearnedAgents() {
    if (model) {
        // The visual is released first because it is reached through the controller, which the
        // next step destroys.
        for (const auto& [controller, place] : learnedAgentsStartLocations) {
            if (!controller) continue;
            if (controller->view) controller->view->ReleaseVisual();
            Engine::Destroy(controller->Object());
        }
        model->ReleaseReferences();
        // The subscription is removed while the model still exists; clearing the reference
        // afterwards makes a second unload harmless and stops the sphere start from activating
        // agents.
        model->OnAgentFinished.RemoveAll(*this);
        Engine::Destroy(model->Object());
        model = nullptr;
    }
    learnedAgentsStartLocations.clear();
}

void StateDebugGame::ShowOpponentsAtStart() {
    // The qualifier is needed: inside this method the plain name finds the member itself, which
    // takes no arguments and hides the free function.
    if (model) Vessa::ShowOpponentsAtStart(*model, learnedAgentsStartLocations);
}

void StateDebugGame::Model_OnAgentFinished(AI::MLRaceParticipant& participant) {
    const auto target = participant.VessaTarget();
    if (!target) return;
    target->inRaceFinished = true;
    // Without the panel's controller there is no run clock, so the finish time is recorded as
    // zero.
    target->inRaceFinishTime = testUI ? testUI->RunTimer().GetTime(3) : 0.0f;
    // The finish is recorded above in any case; only the animation depends on a visible ball and a
    // level. Its target is 1 up and 4 along z in the finish point's own frame.
    if (participant.PhysicalOpponent && participant.PhysicalOpponent->visualSphere && shared.currentLevel)
        participant.PhysicalOpponent->visualSphere->StartFinishAnimation(
            shared.currentLevel->GetFinishPoint().TransformOrientedPoint(
                OrientedPoint({0.0f, 1.0f, 4.0f}, Math::identity)));
}

// The crawler.

void StateDebugGame::DoLevelsCrawlNext() {
    // Each call notes the level that is loaded and then selects the next. With a last level of 3
    // and a start at 0, calls select 1, 2, 3 and 4, and the call made at 4 prints the table
    // without counting level 4.
    if (!isLevelsCrawling) return;
    const auto* host = dynamic_cast<const DebugController*>(&debugController);
    // A host that is not a DebugController has no last level to give, so the crawl ends once it is
    // past 0.
    const int last = host ? host->crawlToLevel : 0;
    if (crawlLevel > last) {
        isLevelsCrawling = false;
        Engine::Log::Info("{}", log);
        return;
    }
    if (crawlLevel >= 1 && shared.currentLevel) {
        const int coins = shared.currentLevel->GetCollectablesCount(CollectableTypes::coin);
        Engine::Log::Info("Crawl Level {}     coins = {}", crawlLevel, coins);
        // One line per level, number and coin count parted by a tab, for example 2, tab, 35.
        log += fmt::format("{}\t{}\n", crawlLevel, coins);
    }
    // A level that loads nothing is noted and passed, so that the crawl goes on and its table is written.
    while (true) {
        PlaytestUI_OnLevelSelected(++crawlLevel, 1, {});
        // A set current level after the selection counts as loaded, and the crawl waits for the
        // next call.
        if (shared.currentLevel) return;
        Engine::Log::Warning("Crawl Level {} not loaded", crawlLevel);
        // Past the last level, the call re-enters at the top, where the same test stops the crawl
        // and writes the table. If 4 fails with a last level of 3, the crawl still ends properly.
        if (crawlLevel > last) return DoLevelsCrawlNext();
    }
}

}  // namespace Vessa
