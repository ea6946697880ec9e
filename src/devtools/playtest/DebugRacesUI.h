#pragma once

#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/scene/Component.h"

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class SharedData;

/// The races playtest's recording panel: the run's time, the recorder's state with the record's size and time, SAVE
/// (under the custom version that a start point chose) and PLAY, RESTART, and the playback list: rows of a level and
/// a recording number, remembered in the settings store when its toggle is on.
class DebugRacesUI final : public Engine::Component {
public:
    struct Row {
        std::string level;
        std::string recording;
    };

    static constexpr std::string_view rememberKey = "pbRemember";
    static constexpr std::string_view levelsKey = "pbLevels";
    static constexpr std::string_view recordingsKey = "pbRecrodings";

    /// The single panel, the scene's or a new one, given the hub once.
    static DebugRacesUI& Init(SharedData& shared);
    [[nodiscard]] static Engine::Ref<DebugRacesUI> Instance();

    void OnButtonRestart();
    /// Built-in runs come from the game's tools: the save says that it kept nothing, and SAVE stays usable.
    void OnRecordingPanelButtonSave();
    void OnRecordingPanelButtonPlay();
    void OnButtonPlayback();
    void OnButtonPBAdd();
    void OnButtonPBPlayback();
    void OnButtonPBBack();
    void OnPBRemeberToggle(bool remember);
    /// Takes the rows whose level and recording both read as whole numbers; a row with a bad field is left out whole,
    /// so that the rows after it keep their pairs.
    void UpdatePBData();

    [[nodiscard]] const std::string& Status() const { return recordingPanelRecStatus; }
    [[nodiscard]] TelvaneX::GameTimer& RunTimer() const { return *runTimer; }
    [[nodiscard]] const std::string& SaveCaption() const { return saveCaption; }

    Engine::Action<> OnRestart;
    Engine::Action<> OnPlayRecordingButton;
    Engine::Action<std::vector<int>, std::vector<int>> OnStartPlayback;
    bool showRecording = true;
    std::vector<Row> rows;
    std::vector<int> pbLevels, pbRecrodings;
    bool pbRemember = false;
    bool pbPanel = false;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnGui() override;

    Engine::Ref<SharedData> shared;
    Engine::Ref<TelvaneX::GameTimer> runTimer;
    std::string runTimeLabel;
    std::string recordingPanelRecStatus;
    std::string recordingPanelRecDetails;
    std::string saveCaption = "SAVE";
    bool recordingPanel = false;
    bool canSaveOrPlay = false;
    bool isRecordingSaved = false;
};

}  // namespace Vessa
