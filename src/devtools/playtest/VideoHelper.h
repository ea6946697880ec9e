#pragma once

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "foundation/game/VessaSphereModels.h"
#include "foundation/math/OrientedPoint.h"
#include "gameplay/level/LevelSetup.h"
#include "progress/recordings/GameRecord.h"

namespace Engine {
class Material;
}

namespace Vessa {

class DebugControllerVH;
class FinishGate;
class GameRecordPlayer;
class GameRecorder;
class Level;
class LevelTheme;

/// Films footage of the game: it lays a chain of levels end to start behind a start gate, hands them to the video
/// helper's playtest host with the recordings chosen for the chain, one of them as the player's in place of the live
/// ball and any as ghosts beside it. While playing, S saves the attempt so far as a new recording of the chain and R
/// starts it again; its panel chooses what each recording is.
class VideoHelper final : public Engine::Component {
public:
    struct GameRecordFile {
        std::string fullFilePath;
        std::string fileName;
        std::string prefix;
        int gameTimeInSeconds = 0;
        std::string tag;

        /// The name less its tag: files that differ only in their tags share it.
        [[nodiscard]] std::string GetFileID() const;
    };

    void Describe(Engine::Fields& fields) override;

    void Init();
    void RefreshScene();
    bool CheckLevelPrefabsInstances();
    [[nodiscard]] OrientedPoint CalculateLevelLocation(const Level& level, const Level* prevLevel) const;
    [[nodiscard]] OrientedPoint CalculateStartGateLocation(const Level& level) const;
    void RefreshRecordingsList();
    [[nodiscard]] const GameRecordFile* GetGameRecordFile(const std::string& fileID) const;
    [[nodiscard]] std::string GetLevelName() const;
    [[nodiscard]] static std::string CreateFilename(int gameTimeInSeconds, const std::string& tag);
    [[nodiscard]] static std::string CreateFilename(const std::string& prefix, int gameTimeInSeconds,
                                                    const std::string& tag);
    static bool ExplodeFilename(const std::string& fileName, std::string& prefix, int& gameTimeInSeconds,
                                std::string& tag);
    void RecordingReset();
    /// False, after a warning, when nothing was recorded or the file could not be written; the recording is kept.
    bool RecordingSave();
    void OnClick_SaveRecording();
    void OnClick_ResetRecording();
    /// Refuses a tag that would split the name or leave the folder ("_", "/", "\", "..").
    bool ChangeTag(int recordIndex, const std::string& newTag);
    [[nodiscard]] bool IsPlayerRecord(int recordIndex) const;
    [[nodiscard]] bool IsOpponentRecord(int recordIndex) const;
    [[nodiscard]] VessaSphereModels GetOpponentSphere(int recordIndex) const;
    void SetOpponentSphere(int recordIndex, VessaSphereModels model);
    void ToggleOpponentRecord(int recordIndex);
    void TogglePlayerRecord(int recordIndex);
    bool DeleteRecord(int recordIndex);

    [[nodiscard]] Engine::Ref<GameRecorder> gameRecorder() const;
    [[nodiscard]] Engine::Ref<GameRecordPlayer> gameRecordPlayer() const;
    [[nodiscard]] const std::vector<GameRecordFile>& Recordings() const { return recordingsList; }
    [[nodiscard]] int SavedCount() const { return savedCount; }

    VessaSphereModels ballType = VessaSphereModels::OldBall;
    /// The sky to film under; none takes the default world's, which it then holds.
    Engine::Asset<Engine::Material> skybox;
    std::string levelTheme;
    /// The chain, in playing order, by the levels' names; an entry may be empty.
    std::vector<std::string> levelPrefabs;
    std::vector<Engine::Ref<Level>> levelPrefabsInstances;
    LevelSetup levelSetup = LevelSetup::Setup_1;
    bool showCoins = true;
    bool showExtraItems = false;
    bool enabledMusic = false;
    bool enabledSoundFX = true;
    bool createSpawnpoints = true;
    bool useSectionsSpawnpoints = true;
    bool refreshScene = false;
    Engine::Ref<FinishGate> gateStart;
    Engine::Ref<DebugControllerVH> debugController;
    std::shared_ptr<GameRecord> runGameRecord;
    bool isRecording = false;
    int recordedFramesCount = 0;
    std::string recordingsLevelName;
    std::string playerRecord;
    std::vector<std::string> opponentsFileID;
    std::vector<bool> opponentsActive;
    std::vector<VessaSphereModels> opponentsSphere;

private:
    void Start() override;
    void Update() override;
    void OnGui() override;
    /// The choices live as long as the run, so that PLAY, which loads the scene again, plays what was chosen.
    void KeepChoices() const;
    void TakeKeptChoices();
    [[nodiscard]] int IndexOfID(int recordIndex) const;

    std::vector<GameRecordFile> recordingsList;
    bool recordingsListed = false;
    bool panelOpen = false;
    int savedCount = 0;
};

}  // namespace Vessa
