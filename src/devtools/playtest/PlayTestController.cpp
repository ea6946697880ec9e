/*
 * Draws the playtest overlay and turns its presses into events for whoever runs the game. Awake
 * builds the timer, the property setter and the selector rows; Start adds the level buttons and
 * loads the stored ball slots. From then on Update refreshes the time text and OnGui draws the
 * bar, the run buttons, the record panels and, on top, the settings. Ball handling, top speed and
 * physics mode go straight to the property setter, while levels, models, worlds and run commands
 * leave through events. Opening the settings stops game time and closing them sets it running
 * again.
 */
#include "devtools/playtest/PlayTestController.h"

#include "devtools/EditPlayBar.h"
#include "devtools/ballsettings/PropertySetter.h"
#include "devtools/playtest/PlaytestTime.h"
#include "devtools/playtest/Selector.h"
#include "engine/assets/Assets.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/game/GameCommon.h"
#include "foundation/game/GameConfig.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/scene/SceneExtensions.h"
#include "foundation/storage/StoredRecord.h"
#include "foundation/time/GameTimer.h"
#include "foundation/time/TimeUtils.h"
#include "gameplay/ball/Gameplay.h"

namespace Vessa {
namespace {

namespace Gui = Engine::Gui;

// Levels run from 1 to 249 and every fourth is left out: 249 / 4 gives 62 skipped, so 187 buttons
// are made.
constexpr int lastLevel = 249;
constexpr int bonusEvery = 4;
constexpr int environments = 9;
constexpr int models = 38;
// The slot buttons are counted here, but the stored slots are sized by progressionTopSpeed. The
// two should agree, or some buttons have no slot and their presses are ignored.
constexpr int ballSlots = 10;
constexpr int levelColumns = 11;
constexpr Color panelColor = Color::Hex(0x10142E, 0.92f);
constexpr Color buttonTint = Color::Hex(0x3FD28A);
constexpr Color chosenColor = Color::Hex(0xFFB21E);

}  // namespace

REGISTER_COMPONENT(PlayTestController);

// The record panels.

void SaveRecordPanel::SetActions(Engine::Action<> onPlay, Engine::Action<> onSave, Engine::Action<> onFinish) {
    // Replaces the three actions together. An empty one turns its button into a no-op, because the
    // button handlers test the action before calling it.
    OnPlayGameRecord = std::move(onPlay);
    OnSaveGameRecord = std::move(onSave);
    OnFinishRecording = std::move(onFinish);
}

void SaveRecordPanel::OnButtonPlayGameRecord() const {
    if (OnPlayGameRecord) OnPlayGameRecord();
}

void SaveRecordPanel::OnButtonSaveGameRecord() {
    // Hidden first, so that a save that failed can show the panel again with the run still ready.
    Hide();
    if (OnSaveGameRecord) OnSaveGameRecord();
}

void SaveRecordPanel::OnButtonFinishGameRecord() const {
    if (OnFinishRecording) OnFinishRecording();
}

void SaveRecordPanel::Draw(const Engine::Rect& area) {
    if (!shown) return;
    const float line = area.height / 4.0f;
    Gui::Box(area, {}, {.background = panelColor});
    Gui::Label({area.x, area.y, area.width, line}, textTitle, {.align = Vector2(0.5f, 0.5f)});
    Gui::Label({area.x, area.y + line, area.width, line}, textDescription,
               {.color = chosenColor, .align = Vector2(0.5f, 0.5f)});
    const float third = area.width / 3.0f;
    const float y = area.y + 2.2f * line;
    // FINISH covers the middle third, which PLAY RUN and SAVE both reach into, so it fits when
    // those two are off. At a width of 300, FINISH spans 100 to 200, PLAY RUN 10 to 140 and SAVE
    // 160 to 290.
    if (buttonFinish && Gui::Button({area.x + third, y, third, line * 1.5f}, "FINISH")) OnButtonFinishGameRecord();
    if (buttonPlay && Gui::Button({area.x + 0.1f * third, y, third * 1.3f, line * 1.5f}, "PLAY RUN"))
        OnButtonPlayGameRecord();
    if (buttonSave && Gui::Button({area.x + 1.6f * third, y, third * 1.3f, line * 1.5f}, "SAVE"))
        OnButtonSaveGameRecord();
}

void PlayRecordPanel::OnButtonPlayGameRecord() const {
    if (OnPlayGameRecord) OnPlayGameRecord();
}

void PlayRecordPanel::OnButtonLoadGameRecord() const {
    // Text that is not a number, or a number below 1, makes the press do nothing; the typed text
    // stays as it is.
    const auto id = Engine::ParseNumber<std::int64_t>(inputRaceID);
    if (id && *id >= 1 && OnLoadGameRecord) OnLoadGameRecord(*id);
}

void PlayRecordPanel::Draw(const Engine::Rect& area) {
    if (!active) return;
    Gui::Box(area, {}, {.background = panelColor});
    const float pad = area.height * 0.15f;
    // Six equal columns: the caption, the text field and four buttons.
    const float cell = area.width / 6.0f;
    const float height = area.height - 2 * pad;
    Gui::Label({area.x + pad, area.y, cell, area.height}, "RACE ID", {.align = Vector2(0.0f, 0.5f)});
    Gui::Window({area.x + cell, area.y + pad, cell, height}, {}, [this] { inputRaceID = Gui::TextField(inputRaceID); });
    // The id also steps by one, for a finger without a keyboard.
    const auto step = [this](std::int64_t by) {
        // Unreadable text counts as 0 and the result is held at 1 or more. An empty field becomes
        // 1 with either button, "7" steps down to 6, and "1" stays at 1.
        const std::int64_t id = Engine::ParseNumber<std::int64_t>(inputRaceID).value_or(0) + by;
        inputRaceID = std::to_string(std::max<std::int64_t>(id, 1));
    };
    if (Gui::Button({area.x + 2 * cell + 2, area.y + pad, cell - 4, height}, "ID -")) step(-1);
    if (Gui::Button({area.x + 3 * cell + 2, area.y + pad, cell - 4, height}, "ID +")) step(1);
    if (Gui::Button({area.x + 4 * cell + 2, area.y + pad, cell - 4, height}, "LOAD")) OnButtonLoadGameRecord();
    if (Gui::Button({area.x + 5 * cell + 2, area.y + pad, cell - 4, height}, "PLAY")) OnButtonPlayGameRecord();
}

// The ball slots.

void PlaytestSphereProps::Describe(Engine::Fields& fields) {
    // Save writes the slots through these descriptions and Load reads them back, so the key names
    // are part of the stored format.
    fields("topSpeed", topSpeed)("handling", handling);
}

void PlaytestData::Describe(Engine::Fields& fields) {
    fields("currentlySelected", currentlySelected)("spheresProps", spheresProps);
}

// Clears the slots before refilling them, so it can also repair a damaged table. The loop runs
// over the top speeds and indexes the handling table alongside, which therefore must be at least
// as long.
void PlaytestData::SetDefaults() {
    currentlySelected = 0;
    spheresProps.clear();
    for (std::size_t slot = 0; slot < progressionTopSpeed.size(); ++slot)
        spheresProps.push_back({progressionTopSpeed[slot], progressionHandling[slot]});
}

// The controller.

void PlayTestController::Describe(Engine::Fields& fields) {
    // The second key writes directly into the record panel's own flag, so PlayRecordPanel::Draw
    // obeys it without a copy here.
    fields("showSettingsButton", showSettingsButton)("showPlayRecordPanel", playRecordPanel.active);
}

// Builds what the other methods use without testing: timer, property setter and selectors. The
// level selector is created here but stays empty until Start calls AddButtons.
void PlayTestController::Awake() {
    runTimer = TelvaneX::GameTimer::Create("GameTimer PlayTestContoller");
    runTimer->ResetTimer();
    propertySetter = Object().GetOrAddComponent<PropertySetter>();
    const auto selector = [this](std::string name) {
        return Engine::Ref<Selector>(
            Engine::SceneObject::Create(std::move(name), &GetTransform()).AddComponent<Selector>());
    };
    levelSelector = selector("LevelSelector");
    sphereSelector = selector("SphereSelector");
    modelSelector = selector("ModelSelector");
    environmentSelector = selector("EnvironmentSelector");
    // Gives each button its position in the row as id, the same numbering the handlers pass to
    // Select, and subscribes the handler before the button joins its row.
    const auto fill = [](Selector& row, int count, auto& owner, void (PlayTestController::*handler)(int)) {
        for (int i = 0; i < count; ++i) {
            const Engine::Ref<SelectorButton> button = LoadSelectorButton(i);
            button->SetId(i);
            button->OnButtonSelected.Add(owner, handler);
            row.AddButton(button);
        }
    };
    fill(*sphereSelector, ballSlots, *this, &PlayTestController::OnSphereButtonSelected);
    fill(*modelSelector, models, *this, &PlayTestController::OnModelButtonSelected);
    fill(*environmentSelector, environments, *this, &PlayTestController::OnEnvironmentButtonSelected);
}

Engine::Ref<SelectorButton> PlayTestController::LoadSelectorButton(int index) {
    return Engine::SceneObject::Create("SelectorButton_" + std::to_string(index)).AddComponent<SelectorButton>();
}

Engine::Ref<SelectorButtonLevel> PlayTestController::LoadSelectorButtonLevel(int index) {
    return Engine::SceneObject::Create("SelectorButtonLevel_" + std::to_string(index))
        .AddComponent<SelectorButtonLevel>();
}

void PlayTestController::RemoveChildren(Engine::Transform& target) {
    TelvaneX::TransformUtils::DestroyImmediateChildren(target);
}

int PlayTestController::SelectedLevelButton() const {
    return levelSelector->GetSelectedIndex();
}

void PlayTestController::LoadNextScene() {
    std::vector<std::string> scenes = Engine::Assets::List("Scenes");
    // Cuts each path down to its last part, so "Scenes/Hub" becomes "Hub" and can be compared with
    // the active name. Without a slash, rfind returns npos, npos + 1 wraps to 0 and the whole name
    // is kept.
    for (std::string& scene : scenes) scene = scene.substr(scene.rfind('/') + 1);
    const auto active = std::ranges::find(scenes, Engine::Scene::ActiveName());
    if (scenes.empty()) return;
    // Steps to the following scene and wraps to the first after the last one. An active scene that
    // is not listed also leads to the first. The emptiness test above must stay ahead of front().
    const std::string next = active == scenes.end() || active + 1 == scenes.end() ? scenes.front() : *(active + 1);
    Engine::Scene::Replace(next);
}

// Opens and closes the panel around the setup, which holds time at zero while buttons and data are
// prepared and leaves the overlay closed with time running at 1.
void PlayTestController::Start() {
    ShowSettingsPanel();
    AddButtons();
    Load();
    HideSettingsPanel();
}

void PlayTestController::ShowSettingsPanel() {
    // The debug respawner's row of checkpoints would stand over the panel.
    if (const auto respawner = Engine::Scene::Find("DEBUG Respawner"); respawner && respawner->IsActiveSelf()) {
        // Remembered only if it was active, so closing the panel does not wake a respawner that
        // something else had switched off. Opening twice keeps the first reference, as the
        // respawner is already inactive by then.
        hiddenRespawner = respawner;
        respawner->SetActive(false);
    }
    settingsPanel = true;
    TelvaneX::TimeUtils::SetTimeScale(0.0f);
}

void PlayTestController::HideSettingsPanel() {
    if (hiddenRespawner) hiddenRespawner->SetActive(true);
    hiddenRespawner = nullptr;
    settingsPanel = false;
    // The scale is set to 1 outright, so a different scale in force before the panel opened is not
    // restored.
    TelvaneX::TimeUtils::SetTimeScale(1.0f);
}

void PlayTestController::AddButtons() {
    levelButtonIDs.clear();
    // Counts buttons, not levels, so ids stay without gaps across the skipped levels. Levels 1, 2
    // and 3 take ids 0, 1 and 2, level 4 is passed over and level 5 takes id 3. levelButtonIDs
    // maps the id back to the level.
    int k = 0;
    for (int level = 1; level <= lastLevel; ++level) {
        if (level % bonusEvery == 0) continue;  // the bonus levels
        const Engine::Ref<SelectorButtonLevel> button = LoadSelectorButtonLevel(k);
        button->SetOffsetDisplayValue(0);
        button->SetId(k);
        button->SetLevelID(level);
        button->SetLevelVersion(1);
        button->SetLevelPrefix({});
        levelSelector->AddButton(button);
        button->OnButtonLevelSelected.Add(*this, &PlayTestController::OnLevelButtonSelected);
        levelButtonIDs.push_back(level);
        ++k;
    }
}

void PlayTestController::OnLevelButtonSelected(int buttonIndex, int levelID, int levelVersion,
                                               const std::string& levelPrefix) {
    levelSelector->Select(buttonIndex);
    // With nobody listening, the button is still marked as chosen but the panel stays open, since
    // no level would change behind it.
    if (!OnLevelSelected.HasHandlers()) return;
    OnLevelSelected(levelID, levelVersion, levelPrefix);
    HideSettingsPanel();
}

void PlayTestController::Load() {
    // The limits are set before any slot is turned into physical values.
    GameConfig::TOPSPEED_MIN = 16.0f;
    GameConfig::TOPSPEED_MAX = 22.0f;
    GameConfig::HANDLING_MIN = 0.9f;
    GameConfig::HANDLING_MAX = 1.8f;
    GameConfig::FORCE_LIMIT_GROUND = 720.0f;
    if (!UserPrefs::HasKey(storeKey)) {
        Engine::Log::Info("Setting defaults PlayTest Data");
        data.SetDefaults();
        Save();
        // The second pass finds the key that Save has just written, so the recursion ends there
        // and first use follows the same reading path as later ones.
        return Load();
    }
    UserPrefs::LoadRecord(storeKey, data);
    // A stored table that lost slots, or holds a choice past them, is made whole again so that every slot can be used.
    if (data.spheresProps.size() != PlaytestData::progressionTopSpeed.size() || data.currentlySelected < 0 ||
        data.currentlySelected >= static_cast<int>(data.spheresProps.size())) {
        Engine::Log::Warning(R"(The saved "{}" has not ten slots; using the defaults)", storeKey);
        data.SetDefaults();
        Save();
    }
    Engine::Log::Info("{}", UserPrefs::GetString(storeKey));
}

void PlayTestController::Save() const {
    // Laid out for reading inside the editor, compact on a device.
    constexpr int editorIndent = 4;
    UserPrefs::SetString(storeKey,
                         Engine::WriteValue(data).Dump(Engine::Application::Current().isEditor ? editorIndent : -1));
}

// Makes a slot current: the choice is recorded first, then its values reach the labels and the
// ball, and the choice is stored before listeners hear of it. An index without a slot is ignored.
void PlayTestController::OnSphereButtonSelected(int index) {
    if (index < 0 || index >= static_cast<int>(data.spheresProps.size())) return;
    data.currentlySelected = index;
    sphereSelector->Select(index);
    SetAccelerationAndTopSpeedSelectors(index);
    Save();
    FireSphereChanged();
}

// Applies the current slot again and stores it. The index is unused, which is why the handling
// handler can pass a plain 0.
void PlayTestController::OnTopSpeedButtonSelected(int /*index*/) {
    SetAccelerationAndTopSpeedSelectors(data.currentlySelected);
    Save();
    FireSphereChanged();
}

void PlayTestController::OnHandlongButtonSelected(int /*index*/) {
    OnTopSpeedButtonSelected(0);
}

void PlayTestController::SetAccelerationAndTopSpeedSelectors(int index) {
    if (index < 0 || index >= static_cast<int>(data.spheresProps.size())) return;
    const PlaytestSphereProps& slot = data.spheresProps[static_cast<std::size_t>(index)];
    // Slots hold progression values; the ball needs physical ones. The labels show both, while the
    // property setter gets the converted figures.
    const float topSpeed = GameCommon::GetPhysicalTopSpeed(slot.topSpeed);
    const float handling = GameCommon::GetPhysicalHandling(slot.handling);
    topSpeedLabel = fmt::format("Top Speed:\n{} (physical: {} )", slot.topSpeed, topSpeed);
    handlingLabel = fmt::format("Handling:\n{} (physical: {} )", slot.handling, handling);
    propertySetter->SetHandling(handling);
    propertySetter->SetTopSpeed(topSpeed);
}

void PlayTestController::OnButtonMode() {
    SetPhysicsMode();
}

void PlayTestController::SetPhysicsMode() {
    // A two-way switch: jetpack goes to normal, and whatever else is current goes to jetpack.
    currentPhysicsMode =
        currentPhysicsMode == Shared::PhysicsMode::jetpack ? Shared::PhysicsMode::normal : Shared::PhysicsMode::jetpack;
    propertySetter->SetPhysicsMode(currentPhysicsMode);
    gameModeLabel = Engine::EnumName(currentPhysicsMode);
}

void PlayTestController::OnModelButtonSelected(int index) {
    modelSelector->Select(index);
    FireSphereChanged();
}

// Announces the chosen model, also after a slot change. Button indices start at 0 and the models
// follow none, so index 0 is sent as enum value 1; a negative index means no choice and is sent as
// none.
void PlayTestController::FireSphereChanged() {
    const int selectedModel = modelSelector->GetSelectedIndex();
    const auto model = selectedModel < 0 ? VessaSphereModels::none : static_cast<VessaSphereModels>(selectedModel + 1);
    if (OnSphereModelSelected.HasHandlers()) OnSphereModelSelected(model);
}

void PlayTestController::OnEnvironmentButtonSelected(int index) {
    environmentSelector->Select(index);
    if (OnEnvironmentSelected.HasHandlers()) OnEnvironmentSelected(index);
}

// This and the following button handlers pass the press on as an event and do nothing when it has
// no subscriber.
void PlayTestController::OnSoundButton() {
    if (OnSoundChanged.HasHandlers()) OnSoundChanged();
}
void PlayTestController::OnMusicButton() {
    if (OnMusicChanged.HasHandlers()) OnMusicChanged();
}
void PlayTestController::OnButtonReset() {
    if (OnGameReset.HasHandlers()) OnGameReset();
}
void PlayTestController::OnButtonRestart() {
    if (OnGameRestart.HasHandlers()) OnGameRestart();
}
void PlayTestController::OnButtonRewind() {
    if (OnGameRewind.HasHandlers()) OnGameRewind();
}
void PlayTestController::OnButtonDroneForward() {
    if (OnGameDroneForward.HasHandlers()) OnGameDroneForward();
}
void PlayTestController::OnButtonSkipForward() {
    if (OnGameSkipForward.HasHandlers()) OnGameSkipForward();
}

void PlayTestController::Update() {
    gameTimeLabel = PlaytestTimeText(runTimer->GetTime(), false);
}

void PlayTestController::OnGui() {
    const Vector2 screen = Engine::Screen::Size();
    // Sizes follow the screen height: at 1000 pixels high, a row is 50 and the font 22.
    const float row = screen.y * 0.05f;
    const float font = screen.y * 0.022f;
    Gui::SetFontSize(font);

    // The run's time, progress and mode, and the settings, along the top, under the scene's Edit and Play bar.
    const float top = Engine::Scene::FindComponent<EditPlayBar>() ? EditPlayBar::Height() : 0.0f;
    Gui::Box({0, top, screen.x, row * 1.2f}, {}, {.background = panelColor});
    Gui::Label({row * 0.3f, top, screen.x * 0.35f, row * 1.2f}, gameTimeLabel,
               {.fontSize = font * 1.3f, .align = Vector2(0.0f, 0.5f)});
    Gui::Label({screen.x * 0.32f, top, screen.x * 0.2f, row * 1.2f}, levelProgressLabel,
               {.color = buttonTint, .align = Vector2(0.5f, 0.5f)});
    Gui::Label({screen.x * 0.5f, top, screen.x * 0.2f, row * 1.2f}, gameModeLabel, {.align = Vector2(0.5f, 0.5f)});
    // The button is drawn as part of this test, so it is absent while the panel is open. A press
    // opens the panel at once, and the rest of this pass already skips the run buttons and draws
    // the settings.
    if (showSettingsButton && !settingsPanel &&
        Gui::Button({screen.x * 0.7f, top + row * 0.1f, screen.x * 0.28f, row}, "SETTINGS"))
        ShowSettingsPanel();

    // The run's buttons along the bottom.
    const bool drone = OnGameDroneForward.HasHandlers();
    const std::vector<std::pair<std::string_view, void (PlayTestController::*)()>> buttons = [&] {
        std::vector<std::pair<std::string_view, void (PlayTestController::*)()>> all{
            {"RESTART", &PlayTestController::OnButtonRestart},
            {"RESET", &PlayTestController::OnButtonReset},
            {"REWIND", &PlayTestController::OnButtonRewind},
            {"SKIP", &PlayTestController::OnButtonSkipForward}};
        if (drone) all.emplace_back("DRONE", &PlayTestController::OnButtonDroneForward);
        return all;
    }();
    // The buttons share the full width. On a screen 1000 wide, four get 250 each and five get 200,
    // with 4 pixels left free on either side of each.
    const float width = screen.x / static_cast<float>(buttons.size());
    if (!settingsPanel) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (Gui::Button({width * static_cast<float>(i) + 4, screen.y - row * 1.3f, width - 8, row * 1.1f},
                            buttons[i].first))
                (this->*buttons[i].second)();
        }
    }
    saveRecordPanel.Draw({screen.x * 0.1f, screen.y - row * 5.0f, screen.x * 0.8f, row * 3.2f});
    playRecordPanel.Draw({screen.x * 0.05f, row * 1.4f, screen.x * 0.9f, row * 1.2f});
    // Drawn last so that it lies over the bar and the record panels.
    if (settingsPanel) DrawSettings(screen.x, screen.y);
}

// Lays the panel out from top to bottom, with y as a running cursor: each block draws at y and
// then moves it past itself. A block added in between has to advance y in the same way.
void PlayTestController::DrawSettings(float width, float height) {
    const float row = height * 0.045f;
    const float margin = width * 0.03f;
    Gui::Box({0, 0, width, height}, {}, {.background = panelColor});
    Gui::Label({margin, 0, width * 0.6f, row * 1.3f}, "PLAYTEST", {.fontSize = row * 0.7f, .align = Vector2(0, 0.5f)});
    if (Gui::Button({width * 0.7f, row * 0.15f, width * 0.27f, row}, "CLOSE")) HideSettingsPanel();

    // The levels, eleven to a row.
    float y = row * 1.5f;
    const float cell = (width - 2 * margin) / levelColumns;
    // The smaller of two limits, so cells fit both narrow and low screens. At 1000 by 2000 the
    // width decides, with about 68 against 76.5.
    const float cellHeight = std::min(cell * 0.8f, row * 0.85f);
    const auto& levels = levelSelector->Buttons();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // The remainder gives the column and the quotient the row: button 14 lands in column 3 of
        // row 1, both counted from 0.
        const float x = margin + cell * static_cast<float>(k % levelColumns);
        const float top = y + cellHeight * static_cast<float>(k / levelColumns);
        levels[k]->Draw({x + 1, top + 1, cell - 2, cellHeight - 2}, {.fontSize = cellHeight * 0.45f});
    }
    // Adding columns minus one before dividing rounds up to whole rows. 187 buttons give 197 / 11
    // = 17 rows, and one more button would give 18.
    y += cellHeight * static_cast<float>((levelButtonIDs.size() + levelColumns - 1) / levelColumns) + row * 0.4f;

    // The ten ball slots, with what the chosen one gives.
    const float slot = (width - 2 * margin) / static_cast<float>(ballSlots);
    const auto& slots = sphereSelector->Buttons();
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->Draw({margin + slot * static_cast<float>(i) + 1, y, slot - 2, row}, {}, "S");
    y += row * 1.1f;
    Gui::Label({margin, y, width / 2 - margin, row * 1.4f}, topSpeedLabel, {.fontSize = row * 0.38f});
    Gui::Label({width / 2, y, width / 2 - margin, row * 1.4f}, handlingLabel, {.fontSize = row * 0.38f});
    y += row * 1.5f;

    // The ball, the world, sound, music and the mode.
    const float half = (width - 3 * margin) / 2.0f;
    const int selectedModel = modelSelector->GetSelectedIndex();
    const auto model =
        selectedModel < 0 ? std::string("BALL") : Engine::EnumName(static_cast<VessaSphereModels>(selectedModel + 1));
    if (Gui::Button({margin, y, half, row}, fmt::format("BALL: {}", model)))
        OnModelButtonSelected((selectedModel + 1) % models);
    const float world = half / static_cast<float>(environments);
    const auto& worlds = environmentSelector->Buttons();
    for (std::size_t i = 0; i < worlds.size(); ++i)
        worlds[i]->Draw({2 * margin + half + world * static_cast<float>(i) + 1, y, world - 2, row});
    y += row * 1.15f;
    // Three buttons need four margins, so at a width of 1000 each is about 293 wide.
    const float third = (width - 4 * margin) / 3.0f;
    if (Gui::Button({margin, y, third, row}, "SOUND")) OnSoundButton();
    if (Gui::Button({2 * margin + third, y, third, row}, "MUSIC")) OnMusicButton();
    if (Gui::Button({3 * margin + 2 * third, y, third, row}, "MODE")) OnButtonMode();
}

}  // namespace Vessa

// Looks for a controller in the scene before creating one, so repeated calls share the same
// overlay with its events and selections.
Engine::Ref<Vessa::PlayTestController> ResourceHandler::LoadPlaytestUI() {
    if (const auto found = Engine::Scene::FindComponent<Vessa::PlayTestController>(true)) return found;
    return ResourceHandler::CreateComponent<Vessa::PlayTestController>("PlayTestUI");
}
