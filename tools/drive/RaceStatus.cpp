// Status fields of the races against recorded runs and of banana frenzy: the ghosts, the player's place, the bananas
// taken, the runs the data folder keeps; and `save-run FILE`, which writes the run that the recorder holds.

#include <filesystem>

#include "Commands.h"
#include "Driver.h"
#include "Interface.h"
#include "RunningGame.h"
#include "Status.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/modes/StateGameBanana.h"
#include "flow/modes/StateGameRL.h"
#include "flow/run/InGameNotificationLabel.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/storage/FileHandler.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "progress/economy/Economy.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Drive {
namespace {

using Engine::Json;

const Vessa::GameRecordPlayer* Player() {
    const Vessa::SharedData* const shared = FindShared();
    return shared ? shared->gameRecordPlayer.Get() : nullptr;
}

const Vessa::StateGameRL* Race() {
    return dynamic_cast<const Vessa::StateGameRL*>(CurrentState());
}

/// The ghosts whose balls are on show, each with the place that it shows.
int GhostsShown(bool withPlace) {
    const Vessa::GameRecordPlayer* const player = Player();
    if (!player) return 0;
    int shown = 0;
    for (const auto& record : player->Records()) {
        if (!record.vessaTarget || !record.vessaTarget->Object().IsActiveInHierarchy()) continue;
        if (withPlace && (!record.vessaTarget->inRace || record.vessaTarget->inRacePosition <= 0)) continue;
        ++shown;
    }
    return shown;
}

const Vessa::StateGameBanana* Banana() {
    return dynamic_cast<const Vessa::StateGameBanana*>(CurrentState());
}

/// The last banana frenzy's figures stay after it, so that a script can compare them with what it paid.
int lastBananas = -1;
int lastGhostBananas = -1;

const bool addedFields = AddStatusFields({
    {"bananas",
     []() -> Json {
         if (const auto* const banana = Banana()) lastBananas = banana->BananaCount();
         return lastBananas;
     }},
    {"ghostBananas",
     []() -> Json {
         if (const auto* const banana = Banana()) lastGhostBananas = banana->BananasTakenByGhosts();
         return lastGhostBananas;
     }},
    {"bananaLevel", []() -> Json { return Banana() ? Banana()->BananaLevelID() : 0; }},
    // The seconds that the economy's clock of the run has counted; it stops when the run is over.
    {"runTime",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->economy ? shared->economy->GetRunTimeInSeconds() : 0.0f;
     }},
    // What the notification label over the run says while it shows.
    {"notice",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         if (!shared || !shared->ui || !shared->ui->inGameNotificationLabel) return std::string();
         const auto& label = *shared->ui->inGameNotificationLabel;
         return label.Object().IsActiveInHierarchy() && label.isVisible ? std::string(label.Label()) : std::string();
     }},
    {"ghosts", []() -> Json { return Player() ? Player()->RecordsCount() : 0; }},
    {"ghostsShown", []() -> Json { return GhostsShown(false); }},
    {"ghostsPlaced", []() -> Json { return GhostsShown(true); }},
    {"ghostsFinished",
     []() -> Json {
         const Vessa::GameRecordPlayer* const player = Player();
         int finished = 0;
         if (player)
             for (const auto& record : player->Records()) finished += record.finishedPlaying ? 1 : 0;
         return finished;
     }},
    // 1 for the first; 0 outside a race.
    {"place", []() -> Json { return Race() ? Race()->PlayerPlace() : 0; }},
    {"ownGhosts", []() -> Json { return Race() ? Race()->OwnGhosts() : 0; }},
    {"raceTrack", []() -> Json { return Race() ? Race()->TrackID() : 0; }},
    {"raceRestarts", []() -> Json { return Race() ? Race()->CountRestarts() : 0; }},
    {"restartShown",
     []() -> Json {
         return !Interface::FindVisible({"ButtonRestartLevel", false}).empty();
     }},
    // The runs that the data folder keeps of the level being played, or of the last one.
    {"recordings",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const Vessa::Level* const level = shared ? shared->currentLevel.Get() : nullptr;
         if (!level || level->prefix.empty()) return 0;
         return static_cast<int>(
             Vessa::GameRecordsHandler::LoadGameRecordsFromLocal(level->id, level->version, level->prefix).size());
     }},
    {"recordedFrames",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->gameRecorder ? shared->gameRecorder->GetRecordedFramesCount() : 0;
     }},
});

/// `save-run FILE`: the run that the recorder holds, as the game writes a run, into FILE.
void SaveRun(Driver& /*driver*/, Arguments& arguments) {
    const std::string path = arguments.Word();
    Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->gameRecorder || !shared->gameRecorder->HasRecording())
        throw Failure("the recorder holds no run");
    Vessa::GameRecord record = shared->gameRecorder->GetGameRecord();
    // As the modes that keep a run set it: the ball, and the run's time.
    record.sphereModel = Vessa::VessaSphereModels::Tarvik;
    record.sphereHandling = 0.0f;
    record.sphereTopSpeed = 0.0f;
    if (shared->economy) record.gameTimeInSeconds = shared->economy->GetRunTimeInSeconds();
    const std::filesystem::path file(path);
    if (!Vessa::FileHandler::SaveFile(file.parent_path().string(), file.filename().string(), record.Encode()))
        throw Failure("cannot write " + path);
}

const bool addedCommands = AddCommands({{"save-run", SaveRun}});

}  // namespace
}  // namespace Drive
