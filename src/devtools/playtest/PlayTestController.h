#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/ball/PhysicsMode.h"
#include "foundation/game/VessaSphereModels.h"

namespace TelvaneX {
class GameTimer;
}

namespace Vessa {

class PropertySetter;
class Selector;
class SelectorButton;
class SelectorButtonLevel;

/// The panel that a playtest shows while it records the tester's run and after it: finish, then play or save.
class SaveRecordPanel {
public:
    void Show() { shown = true; }
    void Hide() { shown = false; }
    [[nodiscard]] bool IsShown() const { return shown; }
    void SetActions(Engine::Action<> onPlay, Engine::Action<> onSave, Engine::Action<> onFinish);

    void OnButtonPlayGameRecord() const;
    /// Hides the panel, whether or not anyone listens, before it tells the listener.
    void OnButtonSaveGameRecord();
    void OnButtonFinishGameRecord() const;

    void Draw(const Engine::Rect& area);

    Engine::Action<> OnPlayGameRecord, OnSaveGameRecord, OnFinishRecording;
    std::string textTitle, textDescription;
    bool buttonFinish = true, buttonPlay = false, buttonSave = true;

private:
    bool shown = false;
};

/// A race of the backend by its id: LOAD fetches it, PLAY replays it.
class PlayRecordPanel {
public:
    void OnButtonPlayGameRecord() const;
    /// Only an id of 1 or more is asked for.
    void OnButtonLoadGameRecord() const;

    void Draw(const Engine::Rect& area);

    bool active = false;
    Engine::Action<> OnPlayGameRecord;
    Engine::Action<std::int64_t> OnLoadGameRecord;
    std::string inputRaceID;
};

struct PlaytestSphereProps {
    float topSpeed = 0.0f;  // 0..1
    float handling = 0.0f;  // 0..1
    void Describe(Engine::Fields& fields);
};

/// The ten ball slots, stored under "PlaytestData".
struct PlaytestData {
    static constexpr std::array<float, 10> progressionTopSpeed{0.0f,   0.25f,  0.5f,   0.625f, 0.75f,
                                                               0.813f, 0.875f, 0.938f, 1.0f,   1.0f};
    static constexpr std::array<float, 10> progressionHandling{0.0f,   0.167f, 0.333f, 0.5f,   0.667f,
                                                               0.778f, 0.833f, 0.889f, 0.944f, 1.0f};
    int currentlySelected = 0;
    std::vector<PlaytestSphereProps> spheresProps;
    void Describe(Engine::Fields& fields);
    void SetDefaults();
};

/// The playtest screen: a grid of the 187 numbered levels, ten ball slots with their top speed and handling, the ball
/// and the world, sound, music and the physics mode, and the run's buttons. It raises what the tester chooses; the
/// playtest's game state does it.
class PlayTestController final : public Engine::Component {
public:
    static constexpr int levelButtons = 187;
    static constexpr std::string_view storeKey = "PlaytestData";

    void Describe(Engine::Fields& fields) override;

    void ShowSettingsPanel();
    void HideSettingsPanel();
    /// Loads the scene after this one among the game's scenes, in the order of their names; the first after the last.
    static void LoadNextScene();
    [[nodiscard]] bool IsSettingsPanelShown() const { return settingsPanel; }
    void OnSoundButton();
    void OnMusicButton();
    void OnButtonMode();
    void OnButtonReset();
    void OnButtonRestart();
    void OnButtonRewind();
    void OnButtonDroneForward();
    void OnButtonSkipForward();
    void OnSphereButtonSelected(int index);
    void OnTopSpeedButtonSelected(int index);
    void OnHandlongButtonSelected(int index);
    void OnModelButtonSelected(int index);
    void OnEnvironmentButtonSelected(int index);
    void OnLevelButtonSelected(int buttonIndex, int levelID, int levelVersion, const std::string& levelPrefix);
    void Save() const;
    void Load();
    void SetAccelerationAndTopSpeedSelectors(int index);
    void SetPhysicsMode();
    void FireSphereChanged();
    void AddButtons();
    static Engine::Ref<SelectorButton> LoadSelectorButton(int index);
    static Engine::Ref<SelectorButtonLevel> LoadSelectorButtonLevel(int index);
    /// Destroys the children of `target` at once.
    static void RemoveChildren(Engine::Transform& target);

    /// The level ids of the grid's buttons, in order.
    [[nodiscard]] const std::vector<int>& LevelButtons() const { return levelButtonIDs; }
    [[nodiscard]] int SelectedLevelButton() const;
    [[nodiscard]] Selector& LevelSelector() const { return *levelSelector; }
    [[nodiscard]] Selector& SphereSelector() const { return *sphereSelector; }
    [[nodiscard]] const PlaytestData& Data() const { return data; }
    [[nodiscard]] TelvaneX::GameTimer& RunTimer() const { return *runTimer; }

    bool showSettingsButton = true;
    std::string topSpeedLabel, handlingLabel, gameTimeLabel, levelProgressLabel, gameModeLabel;
    SaveRecordPanel saveRecordPanel;
    PlayRecordPanel playRecordPanel;

    using LevelSelected = Engine::Event<int, int, std::string>;  // level id, version and prefix
    using SpawnpointSelected = Engine::Event<int>;
    using SphereModelSelected = Engine::Event<VessaSphereModels>;
    using EnvironmentSelected = Engine::Event<int>;
    LevelSelected OnLevelSelected;
    SpawnpointSelected OnSpawnpointSelected;  // nothing raises it
    SphereModelSelected OnSphereModelSelected;
    EnvironmentSelected OnEnvironmentSelected;
    Engine::Event<> OnSoundChanged, OnMusicChanged, OnGameRestart, OnGameReset, OnGameRewind, OnGameSkipForward,
        OnGameDroneForward;

    Shared::PhysicsMode currentPhysicsMode = Shared::PhysicsMode::normal;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void DrawSettings(float width, float height);

    PlaytestData data;
    Engine::Ref<TelvaneX::GameTimer> runTimer;
    std::vector<int> levelButtonIDs;
    Engine::Ref<Selector> levelSelector, sphereSelector, modelSelector, environmentSelector;
    Engine::Ref<PropertySetter> propertySetter;
    bool settingsPanel = false;
    Engine::Ref<Engine::SceneObject> hiddenRespawner;
    float levelScroll = 0.0f;
};

}  // namespace Vessa

namespace ResourceHandler {
/// The scene's playtest screen, or a new one.
Engine::Ref<Vessa::PlayTestController> LoadPlaytestUI();
}  // namespace ResourceHandler
