/*
 * Builds a chain of levels with a start gate, lists the chain's recordings from disk and passes
 * both to a playtest host. RefreshScene does the building and listing, in editing whenever the
 * chain changes and once at Start, which then fills the host. The chain's name from GetLevelName
 * ties it together: it picks the recordings folder and is the key under which the panel's choices
 * outlive a scene load. Recordings are known by an ID made from their file names, and the
 * opponents' IDs, switches and spheres sit in three vectors that must stay equally long and in the
 * same order.
 */
#include "devtools/playtest/VideoHelper.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "devtools/EditPlayBar.h"
#include "devtools/playtest/DebugController.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/obstacles/hazards/ExplosiveMine.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Vessa {
namespace {

namespace fs = std::filesystem;
namespace Gui = Engine::Gui;

constexpr float gateBehindStart = 8.5f;  // m
// The highest sphere value the panel's button steps to before it starts again at 1.
constexpr int models = 38;

/// What the panel chose, by chain, for the run's next load of the scene.
struct KeptChoices {
    // One entry of ids belongs to the entries of active and spheres at the same index.
    struct Choice {
        std::string playerRecord;
        std::vector<std::string> ids;
        std::vector<bool> active;
        std::vector<VessaSphereModels> spheres;
    };
    std::map<std::string, Choice> byChain;
};

// An underscore in the tag would turn "P_42_a" into something like "P_42_a_b", four parts where
// ExplodeFilename accepts three, and the recording would drop out of the list. An empty tag
// passes.
bool IsSafeTag(const std::string& tag) {
    return tag.find_first_of("_/\\") == std::string::npos && tag.find("..") == std::string::npos;
}

}  // namespace

REGISTER_COMPONENT(VideoHelper);

// The blank after the underscore is part of the ID: prefix P and 42 seconds give "P_ 42", not the
// "P_42" that begins the file name. IDs are compared as whole strings, so a change of format here
// unties the choices already made.
std::string VideoHelper::GameRecordFile::GetFileID() const {
    return fmt::format("{}_ {}", prefix, gameTimeInSeconds);
}

void VideoHelper::Describe(Engine::Fields& fields) {
    fields("ballType", ballType)("skybox", skybox)("levelTheme", levelTheme)("levelPrefabs", levelPrefabs)(
        "levelSetup", levelSetup)("showCoins", showCoins)("showExtraItems", showExtraItems)(
        "enabledMusic", enabledMusic)("enabledSoundFX", enabledSoundFX)("createSpawnpoints", createSpawnpoints)(
        "useSectionsSpawnpoints", useSectionsSpawnpoints)("refreshScene", refreshScene)("playerRecord", playerRecord);
}

// Null until Init has found or made the host, and whenever the host holds no recorder, so callers
// test the result before use.
Engine::Ref<GameRecorder> VideoHelper::gameRecorder() const {
    return debugController ? debugController->GetShared().gameRecorder : nullptr;
}

Engine::Ref<GameRecordPlayer> VideoHelper::gameRecordPlayer() const {
    return debugController ? debugController->GetShared().gameRecordPlayer : nullptr;
}

// Can be called again at no cost: each reference is looked up only while it is empty, and
// something is created only when the scene has none. RefreshScene and Start use the host and the
// gate without a test and rely on this having run.
void VideoHelper::Init() {
    if (!debugController) debugController = Engine::Scene::FindComponent<DebugControllerVH>();
    if (!debugController) debugController = ResourceHandler::CreateComponent<DebugControllerVH>("DebugController");
    if (!gateStart) gateStart = Engine::Scene::FindComponent<FinishGate>();
    if (!gateStart) {
        Engine::Log::Info("No GAte start");
        gateStart = ResourceHandler::LoadComponent<FinishGate>("Prefabs/_Level/FinishGate", "Gate Start");
        // Only a gate made here is stripped of its terrain and pipes and has its barrier opened;
        // one found in the scene skips these steps.
        gateStart->SetTerrainLook(false, false, {});
        gateStart->SetOpenBarrier(1.0f);
        gateStart->SetPipesActive(false);
    }
}

// The order matters: the host and gate first, then the sky, then the level instances, which are
// placed one after another, and the gate last, since its place is read from the first level once
// that level has moved.
void VideoHelper::RefreshScene() {
    Init();
    if (EnvironmentSetter::Exists()) {
        EnvironmentSetter& environment = EnvironmentSetter::instance();
        environment.SetUpEnvironment("Default");
        if (!skybox) {
            // With no sky chosen, the one just applied is stored, so the next refresh takes the
            // other branch and puts the same sky back.
            if (const Environment* applied = environment.CurrentEnvironment()) skybox = applied->skybox;
        } else {
            environment.ReplaceSkybox(skybox);
        }
    }
    CheckLevelPrefabsInstances();
    const Engine::Asset<LevelTheme> theme =
        levelTheme.empty() ? Engine::Asset<LevelTheme>() : ResourceHandler::LoadLevelTheme(levelTheme);
    // The last level placed. Empty references are skipped without resetting it, so the next level
    // still joins on to the one before the gap.
    const Level* previous = nullptr;
    for (const auto& instance : levelPrefabsInstances) {
        if (!instance) continue;
        Level& level = *instance;
        const OrientedPoint location = CalculateLevelLocation(level, previous);
        const OrientedPoint start = level.GetPointStart(Space::Self);
        // Solves for the root that brings the level's own start point on to the location. With an
        // unturned start at z = 2 in the level and a location at z = 50, the inverse gives -2 and
        // the root goes to z = 48. A level without a start point has its root put on the location
        // itself.
        const OrientedPoint root = start.IsNone() ? location
                                                  : location.TransformOrientedPoint(start.InverseTransformOrientedPoint(
                                                        OrientedPoint(Math::zero, Math::identity)));
        level.GetTransform().SetPositionAndRotation(root.position, root.rotation);
        if (level.platformStart) Engine::DestroyImmediate(*level.platformStart);
        if (level.platformFinish) Engine::DestroyImmediate(*level.platformFinish);
        // Only spawnpoints beneath this level are switched; those elsewhere in the scene keep
        // their state.
        for (const auto& spawnpoint : Engine::Scene::FindComponents<Spawnpoint>(true))
            if (spawnpoint->GetTransform().IsChildOf(level.GetTransform()))
                spawnpoint->Object().SetActive(useSectionsSpawnpoints);
        if (theme) level.SetTheme(theme);
        // The scene lists the chain last, in playing order.
        level.GetTransform().SetAsLastSibling();
        // Set after the level has been moved, because the next pass reads this level's finish in
        // world space.
        previous = &level;
    }
    // Every part in the scene wears the theme, the gate's and the loose ones' too, not only the chained levels'.
    if (theme) {
        for (const auto& part : Engine::Scene::FindComponents<LevelPart>()) part->OnLevelThemeChanged(*theme);
    }
    // The gate is placed from the first level, so without one it is hidden rather than left at an
    // old place.
    if (levelPrefabsInstances.empty() || !levelPrefabsInstances.front()) {
        gateStart->Object().SetActive(false);
    } else {
        gateStart->Object().SetActive(true);
        gateStart->ShowPortalFrameOnly();
        const OrientedPoint place = CalculateStartGateLocation(*levelPrefabsInstances.front());
        gateStart->GetTransform().SetPositionAndRotation(place.position, place.rotation);
    }
    RefreshRecordingsList();
}

// Returns true when the levels were thrown away and loaded anew, false when the instances already
// match. Update calls it on each editing frame, so the comparison has to come before any loading.
bool VideoHelper::CheckLevelPrefabsInstances() {
    // An empty entry of the chain makes no level: only the entries that are set are compared.
    std::vector<std::string> set;
    for (const auto& name : levelPrefabs)
        if (!name.empty()) set.push_back(name);
    // Number, order and names must all agree. A chain of "A", "" and "B" is compared as "A", "B"
    // and matches two instances with those names; swapping the two rebuilds both.
    bool same = set.size() == levelPrefabsInstances.size();
    for (std::size_t i = 0; same && i < set.size(); ++i)
        same = levelPrefabsInstances[i] && levelPrefabsInstances[i]->Object().Name() == set[i];
    if (same) return false;
    // Clears every active level in the scene, not only those this component loaded, so that a
    // level already standing there does not overlap the chain. Levels inactive in the hierarchy
    // stay.
    for (const auto& level : Engine::Scene::FindComponents<Level>())
        if (level->Object().IsActiveInHierarchy()) Engine::DestroyImmediate(level->Object());
    levelPrefabsInstances.clear();
    for (const auto& name : set) {
        // A level that fails to load adds no entry, so the references stored here are set at this
        // point.
        if (const auto level = ResourceHandler::LoadLevel(name, {})) levelPrefabsInstances.push_back(level);
    }
    return true;
}

// The first level starts at the origin, unturned; each later one starts where the one before it
// ends. That needs the previous level to be in its final place already.
OrientedPoint VideoHelper::CalculateLevelLocation(const Level& /*level*/, const Level* prevLevel) const {
    if (!prevLevel) return OrientedPoint(Math::zero, Math::identity);
    return prevLevel->GetPointFinish(Space::World);
}

// Steps back along the start point's own z axis, so the gate follows a turned start. For a first
// level starting at the origin the gate stands at z = -8.5.
OrientedPoint VideoHelper::CalculateStartGateLocation(const Level& level) const {
    const OrientedPoint start = level.GetPointStart(Space::World);
    if (start.IsNone()) return OrientedPoint(Math::zero, Math::identity);
    return start.TransformOrientedPoint(OrientedPoint({0.0f, 0.0f, -gateBehindStart}, Math::identity));
}

// Keeps empty entries as "null", so "A", "" and "B" give "A - null - B". That chain builds the
// same levels as "A - B" but has its own recordings and choices. Changing this text cuts a chain
// off from the recordings saved under it.
std::string VideoHelper::GetLevelName() const {
    if (levelPrefabs.empty()) return "Unknown";
    std::string name;
    for (std::size_t i = 0; i < levelPrefabs.size(); ++i) {
        if (i > 0) name += " - ";
        name += levelPrefabs[i].empty() ? "null" : levelPrefabs[i];
    }
    return name;
}

std::string VideoHelper::CreateFilename(int gameTimeInSeconds, const std::string& tag) {
    const auto now = std::chrono::system_clock::now();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    // The part of the second beyond the whole one, in steps of 100 microseconds: 123456
    // microseconds give 1234. It runs from 0 to 9999, fits the four digits below and keeps apart
    // names made within the same second.
    const auto tenThousandths = std::chrono::duration_cast<std::chrono::microseconds>(now - seconds).count() / 100;
    const std::time_t whole = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    gmtime_r(&whole, &utc);
    // Blanks and dashes divide the date and time, never an underscore, since that is what
    // ExplodeFilename splits on. With zero padding and the largest unit first, sorting by name
    // sorts by time.
    const std::string prefix =
        fmt::format("{:04}-{:02}-{:02} {:02}-{:02}-{:02} {:04}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                    utc.tm_hour, utc.tm_min, utc.tm_sec, tenThousandths);
    return CreateFilename(prefix, gameTimeInSeconds, tag);
}

std::string VideoHelper::CreateFilename(const std::string& prefix, int gameTimeInSeconds, const std::string& tag) {
    return fmt::format("{}_{}_{}", prefix, gameTimeInSeconds, tag);
}

// Takes apart what CreateFilename builds: "P_42_x" gives P, 42 and x. The results are emptied
// before the name is read, so a refused name leaves them blank and zero, and the name must not be
// the same string as the prefix or the tag. The whole file name is split, so an ending such as
// ".bin" would count as part of the tag.
bool VideoHelper::ExplodeFilename(const std::string& fileName, std::string& prefix, int& gameTimeInSeconds,
                                  std::string& tag) {
    prefix.clear();
    tag.clear();
    gameTimeInSeconds = 0;
    if (fileName.empty()) return false;
    const auto parts = Engine::Split(fileName, '_');
    if (parts.size() != 3) return false;
    const auto seconds = Engine::ParseNumber<int>(parts[1]);
    if (!seconds) {
        Engine::Log::Info("Cannot explode filename: {} exception: \"{}\" is not a whole number", fileName, parts[1]);
        return false;
    }
    prefix = std::string(parts[0]);
    gameTimeInSeconds = *seconds;
    tag = std::string(parts[2]);
    return true;
}

void VideoHelper::RefreshRecordingsList() {
    recordingsListed = true;
    const std::string chain = GetLevelName();
    // The ghost choices belong to one chain and are forgotten when it changes. For the same chain
    // they stay, which is why TakeKeptChoices sets the name before the first refresh.
    if (recordingsLevelName != chain) {
        opponentsFileID.clear();
        opponentsActive.clear();
        opponentsSphere.clear();
    }
    recordingsLevelName = chain;
    recordingsList.clear();
    const std::string folder = GameRecordsHandler::GetFilePath(chain);
    if (folder.empty()) return;
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty walk instead of
    // an exception, and the list stays empty.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_regular_file()) continue;
        GameRecordFile file{.fullFilePath = entry.path().string(), .fileName = entry.path().filename().string()};
        if (ExplodeFilename(file.fileName, file.prefix, file.gameTimeInSeconds, file.tag))
            recordingsList.push_back(std::move(file));
    }
    // In the order of their names, not the file system's, which differs from one system to the next.
    std::sort(recordingsList.begin(), recordingsList.end(),
              [](const GameRecordFile& a, const GameRecordFile& b) { return a.fileName < b.fileName; });
    for (const auto& file : recordingsList) {
        const std::string id = file.GetFileID();
        // Known IDs keep their switch and sphere; new ones are added at the end, switched off. IDs
        // whose file has gone stay in the vectors, and Start skips them because it finds no file.
        if (std::find(opponentsFileID.begin(), opponentsFileID.end(), id) != opponentsFileID.end()) continue;
        opponentsFileID.push_back(id);
        opponentsActive.push_back(false);
        opponentsSphere.push_back(VessaSphereModels::Tarvik);
    }
}

// The pointer leads into recordingsList and is void after the next refresh. Where files share an
// ID, the first by file name is returned.
const VideoHelper::GameRecordFile* VideoHelper::GetGameRecordFile(const std::string& fileID) const {
    for (const auto& file : recordingsList)
        if (file.GetFileID() == fileID) return &file;
    return nullptr;
}

void VideoHelper::RecordingReset() {
    const auto recorder = gameRecorder();
    if (!recorder) return;
    recorder->ResetRecording();
    recorder->StartRecording();
}

bool VideoHelper::RecordingSave() {
    const auto recorder = gameRecorder();
    if (!recorder) return false;
    // Paused before the frames are counted and copied, so both steps see the same recording.
    recorder->PauseRecording();
    if (recorder->GetRecordedFramesCount() <= 0) return false;
    runGameRecord = std::make_shared<GameRecord>(recorder->GetGameRecord());
    runGameRecord->sphereHandling = 0.0f;
    runGameRecord->sphereTopSpeed = 0.0f;
    runGameRecord->sphereModel = VessaSphereModels::Tarvik;
    const float step = 1.0f / static_cast<float>(Engine::Time::stepsPerSecond);
    // Frames become seconds, rounded to a thousandth. At 50 steps a second, 1234 frames give 24.68
    // s, and the file name carries 25.
    runGameRecord->gameTimeInSeconds =
        std::nearbyint(step * static_cast<float>(recordedFramesCount) * 1000.0f) / 1000.0f;
    const int seconds = static_cast<int>(std::nearbyint(runGameRecord->gameTimeInSeconds));
    const std::string fileName = CreateFilename(seconds, "");
    if (!GameRecordsHandler::SaveGameRecordToFile(GetLevelName(), fileName, *runGameRecord)) {
        Engine::Log::Warning("The recording {} of \"{}\" could not be written; it is kept to save again", fileName,
                             GetLevelName());
        // Recording goes on with the frames it already has, so a later save still holds the
        // attempt from its beginning.
        recorder->ContinueRecording();
        return false;
    }
    ++savedCount;
    return true;
}

void VideoHelper::OnClick_SaveRecording() {
    // A recording that could not be written is kept, to be saved again.
    if (!RecordingSave()) return;
    // The reset drops the recorded frames, so it comes only after the file is written. The refresh
    // then brings the new file into the list.
    RecordingReset();
    RefreshRecordingsList();
}

void VideoHelper::OnClick_ResetRecording() {
    RecordingReset();
}

// Turns a row of recordingsList into an index of the opponents' vectors, or -1. The two differ:
// rows are sorted by file name, while the vectors grow at the end. If B was known first and A is
// found later, the rows are A, B and the vectors B, A, so row 0 gives 1.
int VideoHelper::IndexOfID(int recordIndex) const {
    if (recordIndex < 0 || recordIndex >= static_cast<int>(recordingsList.size())) return -1;
    const std::string id = recordingsList[static_cast<std::size_t>(recordIndex)].GetFileID();
    const auto found = std::find(opponentsFileID.begin(), opponentsFileID.end(), id);
    return found == opponentsFileID.end() ? -1 : static_cast<int>(found - opponentsFileID.begin());
}

bool VideoHelper::ChangeTag(int recordIndex, const std::string& newTag) {
    if (recordIndex < 0 || recordIndex >= static_cast<int>(recordingsList.size())) return false;
    if (!IsSafeTag(newTag)) {
        Engine::Log::Warning("The tag \"{}\" is refused: a tag holds no \"_\", \"/\", \"\\\" or \"..\"", newTag);
        return false;
    }
    const GameRecordFile& file = recordingsList[static_cast<std::size_t>(recordIndex)];
    const fs::path from(file.fullFilePath);
    std::error_code error;
    // The prefix and seconds are carried over and only the tag changes, so the ID stays the same
    // and so do the choices tied to it.
    fs::rename(from, from.parent_path() / CreateFilename(file.prefix, file.gameTimeInSeconds, newTag), error);
    if (error) Engine::Log::Warning("The recording {} could not be renamed: {}", file.fullFilePath, error.message());
    return !error;
}

bool VideoHelper::IsPlayerRecord(int recordIndex) const {
    return recordIndex >= 0 && recordIndex < static_cast<int>(recordingsList.size()) &&
           recordingsList[static_cast<std::size_t>(recordIndex)].GetFileID() == playerRecord;
}

bool VideoHelper::IsOpponentRecord(int recordIndex) const {
    const int index = IndexOfID(recordIndex);
    return index >= 0 && opponentsActive[static_cast<std::size_t>(index)];
}

VessaSphereModels VideoHelper::GetOpponentSphere(int recordIndex) const {
    const int index = IndexOfID(recordIndex);
    return index >= 0 ? opponentsSphere[static_cast<std::size_t>(index)] : VessaSphereModels::Tarvik;
}

void VideoHelper::SetOpponentSphere(int recordIndex, VessaSphereModels model) {
    const int index = IndexOfID(recordIndex);
    if (index >= 0) opponentsSphere[static_cast<std::size_t>(index)] = model;
    KeepChoices();
}

void VideoHelper::ToggleOpponentRecord(int recordIndex) {
    const int index = IndexOfID(recordIndex);
    if (index >= 0)
        opponentsActive[static_cast<std::size_t>(index)] = !opponentsActive[static_cast<std::size_t>(index)];
    KeepChoices();
}

void VideoHelper::TogglePlayerRecord(int recordIndex) {
    if (recordIndex < 0 || recordIndex >= static_cast<int>(recordingsList.size())) return;
    // Picking the current recording clears the choice and picking another replaces it, so there is
    // at most one player's ID.
    playerRecord =
        IsPlayerRecord(recordIndex) ? std::string() : recordingsList[static_cast<std::size_t>(recordIndex)].GetFileID();
    KeepChoices();
}

bool VideoHelper::DeleteRecord(int recordIndex) {
    // Besides finding the ID this checks the row's range, which the indexing below depends on.
    if (IndexOfID(recordIndex) < 0) return false;
    std::error_code error;
    // False without an error means the file was already gone. The list itself is left alone; the
    // caller refreshes it on true.
    const bool removed = fs::remove(recordingsList[static_cast<std::size_t>(recordIndex)].fullFilePath, error);
    if (error) Engine::Log::Warning("The recording could not be deleted: {}", error.message());
    return removed;
}

void VideoHelper::KeepChoices() const {
    // Replaces the chain's whole entry, so the three opponents' vectors are stored together and
    // stay in step.
    Engine::PerRun<KeptChoices>().byChain[GetLevelName()] = {playerRecord, opponentsFileID, opponentsActive,
                                                             opponentsSphere};
}

void VideoHelper::TakeKeptChoices() {
    const auto& kept = Engine::PerRun<KeptChoices>().byChain;
    const auto found = kept.find(GetLevelName());
    if (found == kept.end()) return;
    // Marks the lists as belonging to this chain. Without it RefreshRecordingsList would see a
    // changed chain and empty the ghosts just restored.
    recordingsLevelName = found->first;
    playerRecord = found->second.playerRecord;
    opponentsFileID = found->second.ids;
    opponentsActive = found->second.active;
    opponentsSphere = found->second.spheres;
}

void VideoHelper::Start() {
    // On its first frame, not at its creation: the scene that PLAY replaces is gone by then, host and levels too.
    TakeKeptChoices();
    // Must come before the host is filled: it makes the host if there is none, loads the levels
    // handed over below and lists the files in which the chosen IDs are looked up.
    RefreshScene();
    ExplosiveMine::debug_ResetAfterExplode = true;
    DebugControllerVH& host = *debugController;
    host.hideUIOnPlay = true;
    host.debugModel = ballType;
    host.customLevelSegments = levelPrefabsInstances;
    host.levelSetup = levelSetup;
    host.showCoins = showCoins;
    host.showExtraItems = showExtraItems;
    host.enabledMusic = enabledMusic;
    host.enabledSoundFX = enabledSoundFX;
    host.initSpawnpoints = createSpawnpoints;
    host.initSectionsSpawnpoints = useSectionsSpawnpoints;
    host.playerRecordingFile.clear();
    if (!playerRecord.empty())
        if (const auto* file = GetGameRecordFile(playerRecord)) host.playerRecordingFile = file->fullFilePath;
    // The host's two lists are filled in pairs, so a sphere has the same index as its file; a
    // ghost that is switched off or has no file is left out of both.
    host.opponentsRecordingFiles.clear();
    host.opponentsSpheres.clear();
    for (std::size_t i = 0; i < opponentsFileID.size(); ++i) {
        const auto* file = GetGameRecordFile(opponentsFileID[i]);
        Engine::Log::Info("{} {} {}", opponentsActive[i] ? "True" : "False", opponentsFileID[i],
                          file ? "True" : "False");
        if (!opponentsActive[i] || !file) continue;
        host.opponentsRecordingFiles.push_back(file->fullFilePath);
        host.opponentsSpheres.push_back(opponentsSphere[i]);
    }
}

void VideoHelper::Update() {
    if (EditPlayBar::IsEditing()) {
        // The check itself reloads a changed chain and returns true; RefreshScene then finds the
        // levels matching and only places and dresses them. The refreshScene flag works once and
        // is cleared afterwards. In editing the keys and the recorder below are not reached.
        if (CheckLevelPrefabsInstances() || !recordingsListed || refreshScene) {
            RefreshScene();
            refreshScene = false;
        }
        return;
    }
    if (Engine::Input::GetKeyDown(Engine::Key::S)) OnClick_SaveRecording();
    if (Engine::Input::GetKeyDown(Engine::Key::R)) RecordingReset();
    const auto recorder = gameRecorder();
    isRecording = recorder && recorder->IsRecording();
    recordedFramesCount = recorder ? recorder->GetRecordedFramesCount() : 0;
}

void VideoHelper::OnGui() {
    const Vector2 screen = Engine::Screen::Size();
    const float row = screen.y * 0.045f;
    const float top = EditPlayBar::Height() + screen.y * 0.062f;
    const float margin = screen.x * 0.03f;
    const float width = screen.x - 2 * margin;
    Gui::SetFontSize(row * 0.42f);
    if (Gui::Button({margin, top, width * 0.32f, row}, panelOpen ? "CLOSE RUNS" : "RUNS")) panelOpen = !panelOpen;
    Gui::Label({margin + width * 0.34f, top, width * 0.66f, row},
               fmt::format("{} {:.1f} s", isRecording ? "REC" : "PAUSED",
                           static_cast<float>(recordedFramesCount) / static_cast<float>(Engine::Time::stepsPerSecond)),
               {.color = isRecording ? Color::Hex(0xFF5A5A) : Color::white, .align = Vector2(0.0f, 0.5f)});
    if (!panelOpen) return;
    float y = top + row * 1.2f;
    // The title and the buttons take 2.3 rows and each recording 1.1, which leaves 1.1 to spare.
    // Three recordings make 6.7 rows; an empty list makes 3.4, enough for its one-row message.
    const float height = row * (3.4f + 1.1f * static_cast<float>(recordingsList.size()));
    Gui::Box({margin, y, width, height}, {}, {.background = Color::Hex(0x10142E, 0.92f)});
    Gui::Label({margin * 2, y, width, row}, GetLevelName(), {.align = Vector2(0.0f, 0.5f)});
    y += row * 1.1f;
    if (Gui::Button({margin * 2, y, width * 0.45f, row}, "SAVE RUN")) OnClick_SaveRecording();
    if (Gui::Button({margin + width * 0.52f, y, width * 0.45f, row}, "RESET RUN")) OnClick_ResetRecording();
    y += row * 1.2f;
    if (recordingsList.empty()) Gui::Label({margin * 2, y, width, row}, "No runs of this chain yet");
    for (int i = 0; i < static_cast<int>(recordingsList.size()); ++i) {
        const GameRecordFile& file = recordingsList[static_cast<std::size_t>(i)];
        const float x = margin * 2;
        Gui::Label({x, y, width * 0.42f, row}, fmt::format("{} s  {}", file.gameTimeInSeconds, file.prefix.substr(5)),
                   {.fontSize = row * 0.34f, .align = Vector2(0.0f, 0.5f)});
        // The label takes 0.42 of the width and the four buttons 0.13, 0.13, 0.156 and 0.078,
        // together 0.914 plus three gaps of 2. At a width of 940 and a margin of 30 the row ends
        // near 925, inside the box's edge at 970. A wider button has to fit into what is left.
        const float button = width * 0.13f;
        float bx = x + width * 0.42f;
        if (Gui::Button({bx, y, button, row}, fmt::format("PLAYER {}", i + 1),
                        {.fontSize = row * 0.3f, .color = IsPlayerRecord(i) ? Color::Hex(0xFFB21E) : Color::white}))
            TogglePlayerRecord(i);
        bx += button + 2;
        if (Gui::Button({bx, y, button, row}, fmt::format("GHOST {}", i + 1),
                        {.fontSize = row * 0.3f, .color = IsOpponentRecord(i) ? Color::Hex(0x3FD28A) : Color::white}))
            ToggleOpponentRecord(i);
        bx += button + 2;
        // Each press moves on by one and wraps: 37 % 38 + 1 is 38, and 38 % 38 + 1 is 1, so the
        // value never becomes 0.
        if (Gui::Button({bx, y, button * 1.2f, row}, Engine::EnumName(GetOpponentSphere(i)), {.fontSize = row * 0.3f}))
            SetOpponentSphere(i, static_cast<VessaSphereModels>(static_cast<int>(GetOpponentSphere(i)) % models + 1));
        bx += button * 1.2f + 2;
        // The refresh replaces recordingsList in the middle of the loop. This is the row's last
        // use of its file reference, and the loop reads the size again on each pass, so nothing
        // after it may touch that reference.
        if (Gui::Button({bx, y, button * 0.6f, row}, fmt::format("DEL {}", i + 1), {.fontSize = row * 0.3f}) &&
            DeleteRecord(i))
            RefreshRecordingsList();
        y += row * 1.1f;
    }
}

}  // namespace Vessa
