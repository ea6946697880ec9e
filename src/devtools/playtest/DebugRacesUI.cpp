/*
 * Drives the races panel: Update derives what is shown from the recorder, the run timer and the
 * stored runs, and OnGui draws that state and turns button presses into the handlers above it.
 * Init has to come first, since both do nothing until the panel holds its hub. The host learns of
 * presses through the Action members, which may be unset. The stored runs are cached under the
 * level's resource name and read again when that name changes or a run is saved. The playback list
 * edits its rows in place, and UpdatePBData turns them into two parallel number lists and writes
 * these to the preferences.
 */
#include "devtools/playtest/DebugRacesUI.h"

#include <algorithm>
#include <cmath>

#include "devtools/playtest/PlaytestTime.h"
#include "devtools/playtest/StateDebugRacesGame.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "progress/recordings/GameRecordsHandler.h"

namespace Vessa {
namespace {

namespace Gui = Engine::Gui;

// Kept through PerRun rather than as a plain static. Init fills it, and OnDestroy empties it
// again.
struct Single {
    Engine::Ref<DebugRacesUI> instance;
};

constexpr Color panelColor = Color::Hex(0x10142E, 0.92f);
constexpr Color recordingColor = Color::Hex(0xFF5A5A);
constexpr Color readyColor = Color::Hex(0x3FD28A);
constexpr Color dimColor = Color::Hex(0xB8C0E0);
constexpr Color chosenColor = Color::Hex(0xFFB21E);
constexpr Color markerColor = Color::Hex(0xFF0000);
constexpr Color tickColor = Color::Hex(0xB8C0E0, 0.8f);
constexpr Vector2 markerSize{90.0f, 6.0f};  // in the marker's units, markerRange of them from top to bottom

// {12, 7} becomes "12;7", the form that OnButtonPlayback splits again; an empty list gives an
// empty string.
std::string Joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? ";" : "") + std::to_string(numbers[i]);
    return text;
}

// Rounds to the nearest millisecond, where a bare cast would cut off: 12.3457 s gives 12346 and
// not 12345.
int Milliseconds(float seconds) {
    return static_cast<int>(std::nearbyint(seconds * 1000.0f));
}

}  // namespace

REGISTER_COMPONENT(DebugRacesUI);

// Only the first call stores the hub. Later calls return the same panel and ignore their argument,
// until the panel is destroyed and the next call makes another.
DebugRacesUI& DebugRacesUI::Init(SharedData& hub) {
    Engine::Ref<DebugRacesUI>& instance = Engine::PerRun<Single>().instance;
    if (!instance) {
        instance = ResourceHandler::LoadDebugRacesUI();
        if (!instance) {
            // An object of the panel's name that is something else leaves the panel to one of its own.
            Engine::Log::Warning("The scene's object \"DebugRacesUI\" is no races panel; a new one stands in");
            instance = ResourceHandler::CreateComponent<DebugRacesUI>("DebugRacesUI");
        }
        instance->shared = hub;
    }
    return *instance;
}

// Empty before Init and after the panel is destroyed, so callers have to check it.
Engine::Ref<DebugRacesUI> DebugRacesUI::Instance() {
    return Engine::PerRun<Single>().instance;
}

// Larger values stand higher. With first 10 and last 20, a time of 12.5 gives t = 0.25 and 270 -
// 540 * 0.25 = 135; a time of 25 is clamped to t = 1 and gives -270.
float DebugRacesUI::TimeMarkerY(float time, float first, float last) {
    // All the stored runs alike in time leave no range: a record as fast stands with them at the top.
    const float t = last > first ? (time - first) / (last - first) : (time <= first ? 0.0f : 1.0f);
    return markerTop - markerRange * std::clamp(t, 0.0f, 1.0f);
}

void DebugRacesUI::Awake() {
    // A panel becomes the one only through Init, which hands it the hub; one made while another is already the one
    // goes at once.
    if (const auto instance = Engine::PerRun<Single>().instance; instance && instance.Get() != this)
        return Engine::Destroy(Object());
    // Reached only by a panel that stays; a surplus one has returned above and never gets a timer.
    runTimer = TelvaneX::GameTimer::Create("runTimer");
}

// The check matters for a surplus panel that Awake destroys: without it, its end would clear the
// reference to the panel still in use.
void DebugRacesUI::OnDestroy() {
    if (Engine::PerRun<Single>().instance.Get() == this) Engine::PerRun<Single>().instance = nullptr;
}

LevelMetadata DebugRacesUI::RecordsLevel() const {
    // A copy, so that the custom version never reaches raceLevel. Version 0 counts as chosen; only
    // a negative number leaves the level's own version in place.
    LevelMetadata level = raceLevel;
    if (level.isValid && StateDebugRacesGame::recodingCustomVersion >= 0)
        level.levelVersion = StateDebugRacesGame::recodingCustomVersion;
    return level;
}

void DebugRacesUI::Update() {
    if (!shared) return;
    runTimeLabel = PlaytestTimeText(runTimer->GetTime(), false);
    // Everything shown is switched off first and earned again in each update, so every early
    // return below leaves the remaining panels hidden.
    recordingPanel = recordingButtons = existingRecordsPanel = false;
    timeMarker.reset();
    // The pointer leads into the recorder's own record, so it is fetched anew each time and not
    // kept across updates.
    currentGameRecord = nullptr;
    if (!showRecording) return;
    progressBar.Update();
    // A start point that chooses another custom version shows that version's runs.
    if (const LevelMetadata level = RecordsLevel();
        level.isValid && ResourceHandler::GetLevelResourceName(level.levelID, level.levelVersion, level.levelPrefix) !=
                             existingRecordsLevel)
        UpdateExistingRecordsData();
    // By here the stored runs are already up to date, but without a recorder none of the panels is
    // switched on.
    if (!shared->gameRecorder) return;
    GameRecorder& recorder = *shared->gameRecorder;
    // With nothing recorded, the stored runs can still be listed and loaded, and the save state of
    // an earlier attempt is dropped.
    if (!recorder.HasRecording()) {
        existingRecordsPanel = true;
        isRecordingSaved = saveFailed = false;
        return;
    }
    // The record lasts as long as the run's clock says, not as many steps as were sampled: the recorder begins at
    // the start, the clock at the first steer, and the steps are a count of the physics, not of the run.
    currentGameRecord = &recorder.GetGameRecord();
    // Written through the pointer into the recorder's own record, so whoever reads that record
    // afterwards sees the clock's time too.
    currentGameRecord->gameTimeInSeconds = runTimer->GetTime(3);
    recordingPanel = true;
    recordingPanelRecStatus = recorder.IsRecording() ? "RECORDING" : "RECORD READY";
    recordingPanelRecDetails = fmt::format("record size: {}\nrecord time: {}", currentGameRecord->positions.size(),
                                           PlaytestTimeText(Milliseconds(currentGameRecord->gameTimeInSeconds), true));
    // While a run is being recorded, or when it holds no positions, the status panel shows alone,
    // without SAVE, PLAY or the stored runs.
    if (recorder.IsRecording() || currentGameRecord->positions.empty()) {
        // A new recording may be saved again.
        isRecordingSaved = saveFailed = false;
        return;
    }
    recordingButtons = existingRecordsPanel = true;
    // One stored run gives no range to place a time in, so the marker needs at least two. The
    // times are sorted, which makes front the fastest and back the slowest.
    if (existingRecordingsTimes.size() > 1)
        timeMarker = TimeMarkerY(currentGameRecord->gameTimeInSeconds, existingRecordingsTimes.front(),
                                 existingRecordingsTimes.back());
    // "SAVED!" and "NOT SAVED" stay on the button for as long as their flags do; once these are
    // cleared, the caption returns to "SAVE" here.
    if (!isRecordingSaved && !saveFailed) saveCaption = "SAVE";
}

void DebugRacesUI::OnButtonRestart() {
    // The save state is settled before the host's handler runs, so the handler finds a recorder
    // already emptied of a saved run.
    OnRaceRestart();
    if (OnRestart) OnRestart();
}

void DebugRacesUI::OnRaceRestart() {
    // This has to come before the flags are cleared, since isRecordingSaved is what decides
    // whether the recorder lets its run go.
    if (isRecordingSaved && shared && shared->gameRecorder) shared->gameRecorder->ResetRecording();
    isRecordingSaved = saveFailed = false;
}

void DebugRacesUI::OnRecordingPanelButtonSave() {
    if (!shared || !shared->gameRecorder || !shared->gameRecorder->HasRecording()) return;
    Engine::Log::Info("Saving Record ...");
    // A copy: the ball's values are neutralised below for the stored run only, while the recorder
    // keeps its own for PLAY.
    GameRecord record = shared->gameRecorder->GetGameRecord();
    record.sphereHandling = record.sphereTopSpeed = 0.0f;
    record.sphereModel = VessaSphereModels::Tarvik;
    record.gameTimeInSeconds = runTimer->GetTime(3);
    const LevelMetadata level = RecordsLevel();
    // An invalid level ends the test before the store is touched. The warning below tells the two
    // causes apart.
    if (!level.isValid ||
        !GameRecordsHandler::SaveGameRecordToLocal(level.levelID, level.levelVersion, level.levelPrefix, record)) {
        Engine::Log::Warning(
            "The race's run was not saved: {}",
            level.isValid ? GameRecordsHandler::GetFilePath() + " cannot be written" : "the race is no numbered level");
        // isRecordingSaved stays false here, and that flag alone blocks the button in OnGui, so
        // another press tries again.
        saveFailed = true;
        saveCaption = "NOT SAVED";
        return;
    }
    isRecordingSaved = true;
    saveCaption = "SAVED!";
    // Reads the store again so that the new run appears in the list and on the time axis; this
    // also drops the current choice.
    UpdateExistingRecordsData();
}

void DebugRacesUI::OnRecordingPanelButtonPlay() {
    Engine::Log::Info("Playing Record ...");
    if (OnPlayRecordingButton) OnPlayRecordingButton();
}

void DebugRacesUI::UpdateExistingRecordsData() {
    existingRecordingsTimes.clear();
    existingRecords.clear();
    // The choice is an index into the list being replaced, so it would point at a different run,
    // or past the end, if it were kept.
    chosenRecord = -1;
    const LevelMetadata level = RecordsLevel();
    // Remembered as the key that Update compares with the current level. An invalid level stores
    // an empty name and leaves both lists empty.
    existingRecordsLevel =
        level.isValid ? ResourceHandler::GetLevelResourceName(level.levelID, level.levelVersion, level.levelPrefix)
                      : std::string();
    if (level.isValid) {
        for (GameRecord& record :
             GameRecordsHandler::LoadGameRecordsFromLocal(level.levelID, level.levelVersion, level.levelPrefix)) {
            existingRecordingsTimes.push_back(record.gameTimeInSeconds);
            // Shared ownership lets a run handed out through OnLoadExistingRecord outlive the
            // clearing of this list at the next refresh.
            existingRecords.push_back(std::make_shared<const GameRecord>(std::move(record)));
        }
    }
    // Only the times are sorted. existingRecords keeps the order of the store, so the time at
    // index i need not belong to the run at index i.
    std::ranges::sort(existingRecordingsTimes);
    existingRecordsTotal = fmt::format("{} stored", existingRecords.size());
    existingRecordsMin = existingRecordingsTimes.empty()
                             ? std::string()
                             : PlaytestTimeText(Milliseconds(existingRecordingsTimes.front()), true);
    existingRecordsMax = existingRecordingsTimes.empty()
                             ? std::string()
                             : PlaytestTimeText(Milliseconds(existingRecordingsTimes.back()), true);
}

void DebugRacesUI::OnExistingRecordChosen(int index) {
    // An index outside the list clears the choice, which keeps chosenRecord either -1 or valid for
    // existingRecords.
    chosenRecord = index >= 0 && index < static_cast<int>(existingRecords.size()) ? index : -1;
}

void DebugRacesUI::OnButtonLoadExisting() {
    // Past this check the index can be used directly, since it is set only to -1 or to a position
    // in the list. Names shown to the user count from 1, so index 0 is "stored run 1".
    if (chosenRecord < 0) return;
    Engine::Log::Info("Loading stored run {} of {}", chosenRecord + 1, existingRecordsLevel);
    if (OnLoadExistingRecord)
        OnLoadExistingRecord(existingRecords[static_cast<std::size_t>(chosenRecord)],
                             fmt::format("stored run {}", chosenRecord + 1));
}

void DebugRacesUI::OnButtonPlayback() {
    pbRemember = UserPrefs::GetBool(rememberKey, false);
    pbPanel = true;
    // With remembering off, the rows already in the panel stay as they are; otherwise the stored
    // lists replace them.
    if (!pbRemember) return;
    const std::string levels = UserPrefs::GetString(levelsKey);
    const std::string recordings = UserPrefs::GetString(recordingsKey);
    Engine::Log::Info("open {} {}", levels, recordings);
    const auto levelParts = Engine::Split(levels, ';');
    const auto recordingParts = Engine::Split(recordings, ';');
    pbSegments.clear();
    // Levels and recordings are paired by position, and surplus entries of the longer list are
    // ignored. "12;;7" with "3;4;5" gives the rows 12/3 and 7/5, as the pair with an empty half is
    // skipped whole.
    for (std::size_t i = 0; i < std::min(levelParts.size(), recordingParts.size()); ++i) {
        if (levelParts[i].empty() || recordingParts[i].empty()) continue;
        pbSegments.emplace_back(std::string(levelParts[i]), std::string(recordingParts[i]));
    }
    ValidatePBInputs();
}

void DebugRacesUI::OnButtonPBAdd() {
    // This may move the rows in memory, so pointers obtained earlier from GetDebugRaceSegments
    // must not be used after it.
    pbSegments.emplace_back();
    RebuidLayoutPB();
    UpdatePBData();
    ValidatePBInputs();
}

// The pointers lead into pbSegments and hold only until a row is added or erased. Rows marked as
// removed but not yet erased are left out.
std::vector<DebugRaceSegment*> DebugRacesUI::GetDebugRaceSegments() {
    std::vector<DebugRaceSegment*> segments;
    for (DebugRaceSegment& segment : pbSegments)
        if (!segment.IsRemoved()) segments.push_back(&segment);
    return segments;
}

void DebugRacesUI::ValidatePBInputs() {
    for (DebugRaceSegment* segment : GetDebugRaceSegments()) {
        segment->OnLevelChanged();
        segment->OnRecordingChanged();
    }
}

void DebugRacesUI::UpdatePBData() {
    pbLevels.clear();
    pbRecrodings.clear();
    for (const DebugRaceSegment* segment : GetDebugRaceSegments()) {
        const auto level = Engine::ParseNumber<int>(segment->inputLevel);
        const auto recording = Engine::ParseNumber<int>(segment->inputRecording);
        // Skipping the pair keeps both lists equally long. Rows 12/3, x/4 and 7/5 give the levels
        // {12, 7} and the recordings {3, 5}.
        if (!level || !recording) continue;
        pbLevels.push_back(*level);
        pbRecrodings.push_back(*recording);
    }
    // With remembering off, empty strings overwrite what was stored before, while pbLevels and
    // pbRecrodings stay filled for the playback about to start.
    UserPrefs::SetString(levelsKey, pbRemember ? Joined(pbLevels) : std::string());
    UserPrefs::SetString(recordingsKey, pbRemember ? Joined(pbRecrodings) : std::string());
    Engine::Log::Info("update {} {}", UserPrefs::GetString(levelsKey), UserPrefs::GetString(recordingsKey));
    UserPrefs::Save();
}

void DebugRacesUI::RebuidLayoutPB() {
    std::erase_if(pbSegments, [](const DebugRaceSegment& segment) { return segment.IsRemoved(); });
}

void DebugRacesUI::OnButtonPBPlayback() {
    // Reads the rows first, so that the handler gets the text as it stands now. The panel is
    // closed before the handler runs.
    UpdatePBData();
    pbPanel = false;
    if (OnStartPlayback) OnStartPlayback(pbLevels, pbRecrodings);
}

void DebugRacesUI::OnButtonPBBack() {
    // Leaving without playing still stores the rows when remembering is on, and clears the stored
    // lists when it is off.
    UpdatePBData();
    pbPanel = false;
}

void DebugRacesUI::OnPBRemeberToggle(bool remember) {
    pbRemember = remember;
    // Stores the toggle alone; the lists follow at the next UpdatePBData, which also calls Save.
    UserPrefs::SetBool(rememberKey, remember);
}

// Drawing.

void DebugRacesUI::OnGui() {
    if (!shared) return;
    const Vector2 screen = Engine::Screen::Size();
    // Sizes derive from the screen: at 1000 by 2000 a row is 90 high, the margin 30 and the width
    // 940.
    const float row = screen.y * 0.045f;
    const float margin = screen.x * 0.03f;
    const float width = screen.x - 2 * margin;
    Gui::SetFontSize(row * 0.42f);
    Gui::Box({0, 0, screen.x, row * 1.3f}, {}, {.background = panelColor});
    Gui::Label({margin, 0, width * 0.4f, row * 1.3f}, runTimeLabel,
               {.fontSize = row * 0.55f, .align = Vector2(0, 0.5f)});
    if (Gui::Button({margin + width * 0.42f, row * 0.15f, width * 0.28f, row}, "RESTART")) OnButtonRestart();
    if (Gui::Button({margin + width * 0.72f, row * 0.15f, width * 0.28f, row}, "PLAYBACK")) OnButtonPlayback();

    // The playback list takes the place of everything below the top bar. A press on PLAYBACK just
    // above has already set the flag, so the list appears in the same pass.
    if (pbPanel) return DrawPlaybackList(row, margin, width);

    // Everything hangs from the top bar, out of the lower screen where the finger steers the ball.
    float top = row * 1.45f;
    // top is a running cursor: each panel drawn moves it down by its own height plus 0.15 of a
    // row, and a hidden panel takes no space.
    if (recordingPanel) {
        Gui::Box({margin, top, width, row * 3.0f}, {}, {.background = panelColor});
        Gui::Label({margin * 2, top, width * 0.5f, row}, recordingPanelRecStatus,
                   {.color = recordingButtons ? readyColor : recordingColor, .align = Vector2(0, 0.5f)});
        Gui::Label({margin * 2, top + row, width * 0.5f, row * 2}, recordingPanelRecDetails,
                   {.fontSize = row * 0.34f, .align = Vector2(0, 0)});
        if (recordingButtons) {
            // The button call comes first in the condition because it also draws the button; with
            // the flag tested first, a saved run would lose its "SAVED!" caption.
            if (Gui::Button({margin + width * 0.52f, top + row * 0.3f, width * 0.44f, row}, saveCaption) &&
                !isRecordingSaved)
                OnRecordingPanelButtonSave();
            if (Gui::Button({margin + width * 0.52f, top + row * 1.6f, width * 0.44f, row}, playCaption))
                OnRecordingPanelButtonPlay();
        }
        top += row * 3.15f;
    }
    // Between runs only, as the stored runs are.
    if (const auto player = GameRecordPlayer::instance;
        existingRecordsPanel && player && player->IsPlaying() && player->RecordsCount() > 0) {
        Gui::Box({margin, top, width, row * 1.1f}, {}, {.background = panelColor});
        Gui::Label({margin * 2, top, width * 0.2f, row * 1.1f}, "REPLAY",
                   {.fontSize = row * 0.34f, .color = dimColor, .align = Vector2(0, 0.5f)});
        progressBar.Draw({margin + width * 0.2f, top + row * 0.1f, width * 0.78f, row * 0.9f});
        top += row * 1.25f;
    }
    // The height is passed as 0 because DrawExistingRecords works out its own; only the position
    // and the width count.
    if (existingRecordsPanel) DrawExistingRecords({screen.x * 0.5f, top, screen.x * 0.5f - margin, 0}, row);
}

void DebugRacesUI::DrawExistingRecords(const Engine::Rect& place, float row) {
    // The time axis on the left, with a tick for every stored run and the red marker over them; the list of runs on
    // the right, one of them chosen to LOAD.
    const float small = row * 0.34f;
    const float axisHeight = row * 7.0f;
    // Pixels per marker unit. With a row of 90 the axis is 630 high, so the scale is 630 / 540,
    // about 1.17, and the 90 units of the marker's width become 105 pixels.
    const float scale = axisHeight / markerRange;
    const float height = row * 2.6f + axisHeight + row * 1.7f;
    Gui::Box({place.x, place.y, place.width, height}, {}, {.background = panelColor});
    const float inner = place.x + row * 0.3f;
    Gui::Label({inner, place.y, place.width, row}, fmt::format("RECORDS  {}", existingRecordsLevel),
               {.fontSize = small, .align = Vector2(0, 0.5f)});
    Gui::Label({inner, place.y + row * 0.7f, place.width, row}, existingRecordsTotal,
               {.fontSize = small, .color = dimColor, .align = Vector2(0, 0.5f)});

    const float axisTop = place.y + row * 2.2f;
    const float axisWidth = markerSize.x * scale;
    // TimeMarkerY counts upwards from the axis's centre, while the screen's y grows downwards, so
    // heights are subtracted from here: 270 lands on the axis's top and -270 on its bottom.
    const float middle = axisTop + axisHeight / 2;
    Gui::Label({inner, axisTop - row * 0.62f, axisWidth * 2, row * 0.5f}, existingRecordsMin,
               {.fontSize = small * 0.85f, .color = dimColor, .align = Vector2(0, 1)});
    Gui::Label({inner, axisTop + axisHeight + row * 0.12f, axisWidth * 2, row * 0.5f}, existingRecordsMax,
               {.fontSize = small * 0.85f, .color = dimColor, .align = Vector2(0, 0)});
    Gui::Label({inner + axisWidth * 0.45f, axisTop, axisWidth * 0.1f, axisHeight}, {}, {.background = tickColor});
    // The same condition as for the marker in Update: a single run has no range to stand in and
    // gets no tick.
    if (existingRecordingsTimes.size() > 1) {
        for (const float time : existingRecordingsTimes) {
            const float y =
                middle - TimeMarkerY(time, existingRecordingsTimes.front(), existingRecordingsTimes.back()) * scale;
            Gui::Label({inner + axisWidth * 0.2f, y - 1, axisWidth * 0.6f, 2}, {}, {.background = tickColor});
        }
    }
    if (timeMarker) {
        const Vector2 size = markerSize * scale;
        // Half the marker's height is taken off so that its middle, not its upper edge, stands at
        // the time.
        Gui::Label({inner, middle - *timeMarker * scale - size.y / 2, size.x, size.y}, {}, {.background = markerColor});
    }

    const float listX = inner + axisWidth + row * 0.4f;
    const float listWidth = place.x + place.width - listX - row * 0.3f;
    float y = axisTop;
    if (existingRecords.empty()) {
        Gui::Label({listX, y, listWidth, row * 2}, "SAVE a run to list it here",
                   {.fontSize = small, .color = dimColor, .align = Vector2(0, 0)});
    }
    // The newest first, as many as there is room for.
    const int rows = std::min(static_cast<int>(existingRecords.size()), static_cast<int>(axisHeight / (row * 1.05f)));
    // The axis has room for 7 / 1.05 rows, cut to 6. With 8 stored runs the indices 7 down to 2
    // are shown, as RUN 8 to RUN 3.
    for (int shown = 0; shown < rows; ++shown) {
        const int index = static_cast<int>(existingRecords.size()) - 1 - shown;
        const GameRecord& record = *existingRecords[static_cast<std::size_t>(index)];
        Gui::Style style{.fontSize = small};
        if (index == chosenRecord) style.background = chosenColor.WithAlpha(0.9f);
        if (Gui::Button({listX, y, listWidth * 0.45f, row * 0.9f}, fmt::format("RUN {}", index + 1), style))
            OnExistingRecordChosen(index);
        Gui::Label({listX + listWidth * 0.5f, y, listWidth * 0.5f, row * 0.9f},
                   PlaytestTimeText(Milliseconds(record.gameTimeInSeconds), true),
                   {.fontSize = small, .align = Vector2(0, 0.5f)});
        y += row * 1.05f;
    }
    const float loadTop = axisTop + axisHeight + row * 0.7f;
    // The test of the choice comes first, so the button is not drawn at all until a run is chosen.
    if (chosenRecord >= 0 && Gui::Button({listX, loadTop, listWidth, row * 0.9f}, "LOAD")) OnButtonLoadExisting();
}

void DebugRacesUI::DrawPlaybackList(float row, float margin, float width) {
    const std::vector<DebugRaceSegment*> segments = GetDebugRaceSegments();
    const float top = row * 1.5f;
    // The 2.45 rows cover the headings and the buttons, and each entry adds 1.1: three entries
    // make 5.75 rows.
    const float height = row * (2.45f + 1.1f * static_cast<float>(segments.size()));
    const Engine::Rect rows{margin * 2, top + row * 1.1f, width - margin * 2, row};
    Gui::Box({margin, top, width, height}, {}, {.background = panelColor});
    Gui::Label({rows.x, top, DebugRaceSegment::FieldX(rows, 1) - rows.x, row}, "LEVEL", {.align = Vector2(0, 0.5f)});
    Gui::Label({DebugRaceSegment::FieldX(rows, 1), top, width * 0.3f, row}, "RECORDING", {.align = Vector2(0, 0.5f)});
    const float toggleX = DebugRaceSegment::FieldX(rows, 2);
    const bool remember = Gui::Toggle({toggleX, top + row * 0.1f, rows.x + rows.width - toggleX, row * 0.9f},
                                      pbRemember, pbRemember ? "[x] REMEMBER" : "[ ] REMEMBER");
    // Toggle gives back the state after this pass, so the preference is written only when it
    // changed.
    if (remember != pbRemember) OnPBRemeberToggle(remember);
    float y = rows.y;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // A press on REMOVE only marks the row, so the remaining pointers in segments stay valid
        // until the loop ends.
        segments[i]->Draw({rows.x, y, rows.width, row}, fmt::format("REMOVE {}", i + 1));
        y += row * 1.1f;
    }
    // Erasing here, after the loop, ends the use of segments: its pointers must not be followed
    // below this line.
    RebuidLayoutPB();
    const float third = width / 3.0f;
    if (Gui::Button({margin + 4, y, third - 8, row}, "ADD")) OnButtonPBAdd();
    if (Gui::Button({margin + third + 4, y, third - 8, row}, "PLAY LIST")) OnButtonPBPlayback();
    if (Gui::Button({margin + 2 * third + 4, y, third - 8, row}, "BACK")) OnButtonPBBack();
}

}  // namespace Vessa

Engine::Ref<Vessa::DebugRacesUI> ResourceHandler::LoadDebugRacesUI() {
    // The result can be empty; Init checks for that and creates a component of its own instead.
    return FindOrLoadComponent<Vessa::DebugRacesUI>("Prefabs/_Playtest/DebugRacesUI", "DebugRacesUI");
}
