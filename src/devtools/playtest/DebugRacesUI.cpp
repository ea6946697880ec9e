#include "devtools/playtest/DebugRacesUI.h"

#include <cmath>

#include "devtools/playtest/StateDebugRacesGame.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Vessa {
namespace {

namespace Gui = Engine::Gui;

struct Single {
    Engine::Ref<DebugRacesUI> instance;
};

constexpr Color panelColor = Color::Hex(0x10142E, 0.92f);
constexpr Color recordingColor = Color::Hex(0xFF5A5A);
constexpr Color readyColor = Color::Hex(0x3FD28A);
constexpr Color errorColor{1.0f, 0.6f, 0.6f, 1.0f};

std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? ";" : "") + std::to_string(numbers[i]);
    return text;
}

std::string Clock(int milliseconds) {
    return fmt::format("{}:{:02}.{:03}", milliseconds / 60000, milliseconds / 1000 % 60, milliseconds % 1000);
}

}  // namespace

REGISTER_COMPONENT(DebugRacesUI);

DebugRacesUI& DebugRacesUI::Init(SharedData& hub) {
    Engine::Ref<DebugRacesUI>& instance = Engine::PerRun<Single>().instance;
    if (!instance) {
        instance = Engine::Scene::FindComponent<DebugRacesUI>();
        if (!instance) instance = ResourceHandler::CreateComponent<DebugRacesUI>("DebugRacesUI");
        instance->shared = hub;
    }
    return *instance;
}

Engine::Ref<DebugRacesUI> DebugRacesUI::Instance() {
    return Engine::PerRun<Single>().instance;
}

void DebugRacesUI::Awake() {
    Engine::Ref<DebugRacesUI>& instance = Engine::PerRun<Single>().instance;
    if (instance && instance.Get() != this) return Engine::Destroy(Object());
    instance = *this;
    runTimer = TelvaneX::GameTimer::Create("runTimer");
}

void DebugRacesUI::OnDestroy() {
    if (Engine::PerRun<Single>().instance.Get() == this) Engine::PerRun<Single>().instance = nullptr;
}

void DebugRacesUI::Update() {
    if (!shared) return;
    runTimeLabel = Clock(runTimer->GetTime());
    recordingPanel = canSaveOrPlay = false;
    if (!showRecording || !shared->gameRecorder) return;
    GameRecorder& recorder = *shared->gameRecorder;
    if (!recorder.HasRecording()) {
        isRecordingSaved = false;
        return;
    }
    recordingPanel = true;
    const GameRecord& record = recorder.GetGameRecord();
    recordingPanelRecStatus = recorder.IsRecording() ? "RECORDING" : "RECORD READY";
    const float seconds = static_cast<float>(recorder.GetRecordedFramesCount()) / 60.0f;
    recordingPanelRecDetails = fmt::format("record size: {}\nrecord time: {}", record.positions.size(),
                                           Clock(static_cast<int>(std::nearbyint(seconds * 1000.0f))));
    canSaveOrPlay = !recorder.IsRecording() && !record.positions.empty();
    // A new recording may be saved again.
    if (recorder.IsRecording()) {
        isRecordingSaved = false;
        saveCaption = "SAVE";
    }
}

void DebugRacesUI::OnButtonRestart() {
    isRecordingSaved = false;
    if (OnRestart) OnRestart();
}

void DebugRacesUI::OnRecordingPanelButtonSave() {
    if (!shared || !shared->gameRecorder) return;
    Engine::Log::Info("Saving Record ...");
    GameRecord record = shared->gameRecorder->GetGameRecord();
    record.sphereHandling = record.sphereTopSpeed = 0.0f;
    record.sphereModel = VessaSphereModels::Tarvik;
    record.gameTimeInSeconds = runTimer->GetTime(3);
    if (!GameRecordsHandler::SaveGameRecordToResources(record, StateDebugRacesGame::recodingCustomVersion)) {
        Engine::Log::Warning("The race's run was not saved: built-in runs are made by tools/recordings");
        saveCaption = "NOT SAVED";
        return;
    }
    isRecordingSaved = true;
    saveCaption = "SAVED!";
}

void DebugRacesUI::OnRecordingPanelButtonPlay() {
    Engine::Log::Info("Playing Record ...");
    if (OnPlayRecordingButton) OnPlayRecordingButton();
}

void DebugRacesUI::OnButtonPlayback() {
    pbRemember = UserPrefs::GetBool(rememberKey, false);
    pbPanel = true;
    if (!pbRemember) return;
    const std::string levels = UserPrefs::GetString(levelsKey);
    const std::string recordings = UserPrefs::GetString(recordingsKey);
    Engine::Log::Info("open {} {}", levels, recordings);
    const auto levelParts = Engine::Split(levels, ';');
    const auto recordingParts = Engine::Split(recordings, ';');
    rows.clear();
    for (std::size_t i = 0; i < std::min(levelParts.size(), recordingParts.size()); ++i) {
        if (levelParts[i].empty() || recordingParts[i].empty()) continue;
        rows.push_back({std::string(levelParts[i]), std::string(recordingParts[i])});
    }
}

void DebugRacesUI::OnButtonPBAdd() {
    rows.push_back({});
    UpdatePBData();
}

void DebugRacesUI::UpdatePBData() {
    pbLevels.clear();
    pbRecrodings.clear();
    for (const Row& row : rows) {
        const auto level = Engine::ParseNumber<int>(row.level);
        const auto recording = Engine::ParseNumber<int>(row.recording);
        if (!level || !recording) continue;
        pbLevels.push_back(*level);
        pbRecrodings.push_back(*recording);
    }
    UserPrefs::SetString(levelsKey, pbRemember ? Joined(pbLevels) : std::string());
    UserPrefs::SetString(recordingsKey, pbRemember ? Joined(pbRecrodings) : std::string());
    Engine::Log::Info("update {} {}", UserPrefs::GetString(levelsKey), UserPrefs::GetString(recordingsKey));
    UserPrefs::Save();
}

void DebugRacesUI::OnButtonPBPlayback() {
    UpdatePBData();
    pbPanel = false;
    if (OnStartPlayback) OnStartPlayback(pbLevels, pbRecrodings);
}

void DebugRacesUI::OnButtonPBBack() {
    UpdatePBData();
    pbPanel = false;
}

void DebugRacesUI::OnPBRemeberToggle(bool remember) {
    pbRemember = remember;
    UserPrefs::SetBool(rememberKey, remember);
}

void DebugRacesUI::OnGui() {
    if (!shared) return;
    const Vector2 screen = Engine::Screen::Size();
    const float row = screen.y * 0.045f;
    const float margin = screen.x * 0.03f;
    const float width = screen.x - 2 * margin;
    Gui::SetFontSize(row * 0.42f);
    Gui::Box({0, 0, screen.x, row * 1.3f}, {}, {.background = panelColor});
    Gui::Label({margin, 0, width * 0.4f, row * 1.3f}, runTimeLabel,
               {.fontSize = row * 0.55f, .align = Vector2(0, 0.5f)});
    if (Gui::Button({margin + width * 0.42f, row * 0.15f, width * 0.28f, row}, "RESTART")) OnButtonRestart();
    if (Gui::Button({margin + width * 0.72f, row * 0.15f, width * 0.28f, row}, "PLAYBACK")) OnButtonPlayback();

    if (recordingPanel) {
        const float top = screen.y - row * 4.2f;
        Gui::Box({margin, top, width, row * 3.0f}, {}, {.background = panelColor});
        Gui::Label({margin * 2, top, width * 0.5f, row}, recordingPanelRecStatus,
                   {.color = canSaveOrPlay ? readyColor : recordingColor, .align = Vector2(0, 0.5f)});
        Gui::Label({margin * 2, top + row, width * 0.5f, row * 2}, recordingPanelRecDetails,
                   {.fontSize = row * 0.34f, .align = Vector2(0, 0)});
        if (canSaveOrPlay) {
            if (Gui::Button({margin + width * 0.52f, top + row * 0.3f, width * 0.44f, row}, saveCaption) &&
                !isRecordingSaved)
                OnRecordingPanelButtonSave();
            if (Gui::Button({margin + width * 0.52f, top + row * 1.6f, width * 0.44f, row}, "PLAY"))
                OnRecordingPanelButtonPlay();
        }
    }

    if (!pbPanel) return;
    const float top = row * 1.5f;
    const float height = row * (3.6f + 1.1f * static_cast<float>(rows.size()));
    Gui::Box({margin, top, width, height}, {}, {.background = panelColor});
    Gui::Label({margin * 2, top, width * 0.4f, row}, "LEVEL   RUN", {.align = Vector2(0, 0.5f)});
    const bool remember = Gui::Toggle({margin + width * 0.5f, top, width * 0.48f, row}, pbRemember,
                                      pbRemember ? "[x] REMEMBER" : "[ ] REMEMBER");
    if (remember != pbRemember) OnPBRemeberToggle(remember);
    float y = top + row * 1.1f;
    for (std::size_t i = 0; i < rows.size();) {
        Row& entry = rows[i];
        const bool good = Engine::ParseNumber<int>(entry.level) && Engine::ParseNumber<int>(entry.recording);
        Gui::Window({margin * 2, y, width * 0.28f, row}, {}, [&] { entry.level = Gui::TextField(entry.level); });
        Gui::Window({margin * 2 + width * 0.3f, y, width * 0.28f, row}, {},
                    [&] { entry.recording = Gui::TextField(entry.recording); });
        if (!good) Gui::Label({margin * 2 + width * 0.6f, y, width * 0.1f, row}, "!", {.color = errorColor});
        if (Gui::Button({margin + width * 0.74f, y, width * 0.22f, row}, fmt::format("REMOVE {}", i + 1))) {
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        y += row * 1.1f;
        ++i;
    }
    const float third = width / 3.0f;
    if (Gui::Button({margin + 4, y, third - 8, row}, "ADD")) OnButtonPBAdd();
    if (Gui::Button({margin + third + 4, y, third - 8, row}, "PLAY LIST")) OnButtonPBPlayback();
    if (Gui::Button({margin + 2 * third + 4, y, third - 8, row}, "BACK")) OnButtonPBBack();
}

}  // namespace Vessa
