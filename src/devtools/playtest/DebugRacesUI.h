#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devtools/playtest/DebugRaceSegment.h"
#include "devtools/playtest/RecordingProgressBar.h"
#include "engine/core/Action.h"
#include "engine/scene/Component.h"
#include "foundation/resources/LevelMetadata.h"

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class GameRecord;
class SharedData;

/// The races playtest's recording panel: the run's time, the recorder's state with the record's size and time, SAVE
/// (into the scene's own store, as a run of the level under the custom version that a start point chose) and PLAY,
/// RESTART, and the playback list: rows of a level and a recording number, remembered in the settings store when its
/// toggle is on. Between runs it lists the runs stored for that level with their times: one chosen is LOADed into the
/// replay, which a scrub bar follows and moves, and a red marker shows where the record's time falls between the
/// fastest stored run at the top and the slowest at the bottom.
class DebugRacesUI final : public Engine::Component {
public:
    static constexpr std::string_view rememberKey = "pbRemember";
    static constexpr std::string_view levelsKey = "pbLevels";
    static constexpr std::string_view recordingsKey = "pbRecrodings";
    /// The time marker's range, from the fastest stored run's time at the top to the slowest's at the bottom.
    static constexpr float markerTop = 270.0f;
    static constexpr float markerRange = 540.0f;

    /// The single panel, the scene's or a new one, given the hub once.
    static DebugRacesUI& Init(SharedData& shared);
    [[nodiscard]] static Engine::Ref<DebugRacesUI> Instance();

    /// Where a record of `time` stands between the stored runs' `first` and `last` times: markerTop for the first or
    /// below, markerTop - markerRange for the last or beyond.
    [[nodiscard]] static float TimeMarkerY(float time, float first, float last);

    /// Restarts the race: OnRaceRestart, then OnRestart.
    void OnButtonRestart();
    /// A restart of the race, by RESTART or by the host, begins a new attempt. The attempt held stays for SAVE while
    /// the start waits, unless it is saved already: then the recorder lets it go, so that it cannot be stored twice.
    void OnRaceRestart();
    /// A failed save says so in the log and on the button, which stays usable.
    void OnRecordingPanelButtonSave();
    void OnRecordingPanelButtonPlay();
    void SetSaveButtonText(std::string text) { saveCaption = std::move(text); }
    void SetPlayButtonText(std::string text) { playCaption = std::move(text); }
    /// Reads again the runs stored for the level under the current custom version.
    void UpdateExistingRecordsData();
    void OnExistingRecordChosen(int index);
    /// Raises OnLoadExistingRecord with the chosen run.
    void OnButtonLoadExisting();

    void OnButtonPlayback();
    void OnButtonPBAdd();
    void OnButtonPBPlayback();
    void OnButtonPBBack();
    void OnPBRemeberToggle(bool remember);
    /// Colours every row's fields by whether they read.
    void ValidatePBInputs();
    /// The rows still in the list, in order.
    [[nodiscard]] std::vector<DebugRaceSegment*> GetDebugRaceSegments();
    /// Takes the rows whose level and recording both read as whole numbers; a row with a bad field is left out whole,
    /// so that the rows after it keep their pairs.
    void UpdatePBData();
    /// Drops the removed rows.
    void RebuidLayoutPB();

    /// The level whose runs are stored and listed: the level raced, under the custom version when a start point chose
    /// one. Not valid when the race is no numbered level.
    [[nodiscard]] LevelMetadata RecordsLevel() const;

    [[nodiscard]] const std::string& Status() const { return recordingPanelRecStatus; }
    [[nodiscard]] TelvaneX::GameTimer& RunTimer() const { return *runTimer; }
    [[nodiscard]] const std::string& SaveCaption() const { return saveCaption; }
    /// The runs stored for the level, the oldest first.
    [[nodiscard]] const std::vector<std::shared_ptr<const GameRecord>>& ExistingRecords() const {
        return existingRecords;
    }
    [[nodiscard]] int ChosenRecord() const { return chosenRecord; }
    /// The marker's height while it shows.
    [[nodiscard]] std::optional<float> TimeMarker() const { return timeMarker; }
    [[nodiscard]] bool IsExistingRecordsPanelShown() const { return existingRecordsPanel; }
    [[nodiscard]] const RecordingProgressBar& ProgressBar() const { return progressBar; }

    Engine::Action<> OnRestart;
    Engine::Action<> OnPlayRecordingButton;
    /// With the chosen stored run and a name for its ball.
    Engine::Action<std::shared_ptr<const GameRecord>, std::string> OnLoadExistingRecord;
    Engine::Action<std::vector<int>, std::vector<int>> OnStartPlayback;
    bool showRecording = true;
    /// The level raced, as its scene names it; the host sets it.
    LevelMetadata raceLevel;
    /// The stored runs' times, the fastest first.
    std::vector<float> existingRecordingsTimes;
    std::string existingRecordsTotal, existingRecordsMin, existingRecordsMax;
    std::vector<DebugRaceSegment> pbSegments;
    std::vector<int> pbLevels, pbRecrodings;
    bool pbRemember = false;
    bool pbPanel = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnGui() override;
    void DrawExistingRecords(const Engine::Rect& area, float row);
    void DrawPlaybackList(float row, float margin, float width);

    Engine::Ref<SharedData> shared;
    Engine::Ref<TelvaneX::GameTimer> runTimer;
    std::string runTimeLabel;
    GameRecord* currentGameRecord = nullptr;
    std::string recordingPanelRecStatus;
    std::string recordingPanelRecDetails;
    std::string saveCaption = "SAVE";
    std::string playCaption = "PLAY";
    bool recordingPanel = false;
    bool recordingButtons = false;
    bool existingRecordsPanel = false;
    bool isRecordingSaved = false;
    bool saveFailed = false;
    std::vector<std::shared_ptr<const GameRecord>> existingRecords;
    /// The level name whose runs existingRecords holds.
    std::string existingRecordsLevel;
    int chosenRecord = -1;
    std::optional<float> timeMarker;
    RecordingProgressBar progressBar;
};

}  // namespace Vessa

namespace ResourceHandler {
/// The scene's panel, the object "DebugRacesUI", or else a new one of that name.
Engine::Ref<Vessa::DebugRacesUI> LoadDebugRacesUI();
}  // namespace ResourceHandler
