#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "progress/recordings/GameRecord.h"
#include "services/backend/BackendRecords.h"

namespace Vessa {

class Backend;

/// Asks the backend, version by version of levels 1 to 39, for the fastest race run on it, and checks that the game
/// time that the race states agrees with the length of its recording: within 0.3 s is "OK". Each answer goes at the
/// top of the list on the screen, and each disagreement into "world_records_test.txt" of `localPath`, a folder of the
/// data folder.
class ValidateWorldRecords final : public Engine::Component {
public:
    static constexpr std::string_view outputFileName = "world_records_test.txt";
    static constexpr int lastLevel = 39;
    static constexpr int lastVersion = 9;

    void Describe(Engine::Fields& fields) override;

    /// How long the record's samples last on the game's physics steps.
    [[nodiscard]] static float GetRecordingTime(const GameRecord& record);
    /// The status list's line for a race, and the output file's line, or empty when it agrees.
    [[nodiscard]] static std::string StatusLine(const BackendRace& race, float gameTime, float recordingTime);
    [[nodiscard]] static std::string FileLine(const BackendRace& race, float gameTime, float recordingTime);

    void StartCheck();
    void OnBackendResponse(const ResponseContentGetFastestRaceData* data);
    void SaveOutput() const;

    [[nodiscard]] const std::string& Status() const { return status; }
    [[nodiscard]] const std::string& OutputText() const { return outputText; }
    [[nodiscard]] bool IsChecking() const { return checking; }
    /// The output file's path, or none when `localPath` would leave the data folder.
    [[nodiscard]] std::optional<std::string> OutputPath() const;

    std::string localPath = "WorldRecords";

private:
    void Start() override;
    void OnGui() override;
    Engine::Routine DoCheck();

    Engine::Ref<Backend> backend;
    std::string outputText;
    std::string status;
    bool operationInProgress = false;
    bool checking = false;
    bool checked = false;
    std::optional<BackendRace> loadedBackendRace;
    std::shared_ptr<GameRecord> loadedGameRecord;
};

}  // namespace Vessa
