#include "devtools/ballsettings/SettingsController.h"
#include "devtools/ballsettings/SettingsFields.h"
#include "devtools/playtest/PlayTestController.h"
#include "devtools/playtest/Selector.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "foundation/storage/StoredRecord.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa;

struct PlayTestControllerTest : EngineTest {
    // The controller sets the bounds of the physical values for as long as the process lives.
    ~PlayTestControllerTest() override {
        GameConfig::HANDLING_MAX = handlingMax;
        GameConfig::FORCE_LIMIT_GROUND = forceLimitGround;
    }
    const float handlingMax = GameConfig::HANDLING_MAX;
    const float forceLimitGround = GameConfig::FORCE_LIMIT_GROUND;

    PlayTestController& Controller() {
        auto& controller =
            *Build(R"({"name": "PlayTestUI", "PlayTestController": {}})").GetComponent<PlayTestController>();
        RunFrames(2);
        return controller;
    }
};

// The grid holds a button for every level that is not a bonus level, captioned with its level; a chosen button is
// greyed and can't be pressed again until another is chosen.
TEST_F(PlayTestControllerTest, TheChosenLevelAndSlotAreGreyedAndCanNotBePressedAgain) {
    PlayTestController& controller = Controller();
    const auto& levels = controller.LevelSelector().Buttons();
    ASSERT_EQ(levels.size(), 187U);
    auto& fifth = static_cast<SelectorButtonLevel&>(*levels[3]);
    EXPECT_EQ(fifth.GetLevelID(), 5);
    EXPECT_EQ(fifth.Caption(), "5");
    EXPECT_EQ(static_cast<SelectorButtonLevel&>(*levels.back()).GetLevelID(), 249);

    // Nothing listens, so the panel stays open over the frozen game.
    controller.ShowSettingsPanel();
    fifth.Button_OnClick();
    EXPECT_EQ(controller.SelectedLevelButton(), 3);
    EXPECT_FALSE(fifth.IsInteractable());
    EXPECT_EQ(fifth.ImageColor(), SelectorButton::selectedColor);
    EXPECT_TRUE(levels[4]->IsInteractable());
    EXPECT_TRUE(controller.IsSettingsPanelShown());
    levels[4]->Button_OnClick();
    EXPECT_TRUE(fifth.IsInteractable());
    EXPECT_EQ(fifth.ImageColor(), Color::white);

    Selector& slots = controller.SphereSelector();
    EXPECT_EQ(slots.Buttons()[3]->Caption(), "4");
    slots.Buttons()[3]->Button_OnClick();
    EXPECT_EQ(slots.GetSelectedIndex(), 3);
    EXPECT_FALSE(slots.Buttons()[3]->IsInteractable());
    slots.Select(12);  // no such slot: none is chosen
    EXPECT_EQ(slots.GetSelectedIndex(), -1);
    for (const auto& slot : slots.Buttons()) EXPECT_TRUE(slot->IsInteractable());
}

// The slot's speed and handling and the physics mode reach the ball through the property setter, which gives the
// jetpack its full three seconds of charge.
TEST_F(PlayTestControllerTest, ASlotAndTheModeReachTheBallWithTheJetpacksFullCharge) {
    const auto gameplay = Engine::Instantiate("Prefabs/Game").GetComponent<Gameplay>();
    PlayTestController& controller = Controller();
    controller.OnSphereButtonSelected(3);
    EXPECT_FLOAT_EQ(gameplay->GetPhysicalSphere()->TopSpeed(), 19.75f);
    EXPECT_FLOAT_EQ(gameplay->GetPhysicalSphere()->Handling(), 1.35f);
    EXPECT_EQ(controller.topSpeedLabel, "Top Speed:\n0.625 (physical: 19.75 )");

    for (const auto mode : {Shared::PhysicsMode::jetpack, Shared::PhysicsMode::normal}) {
        gameplay->GetVessaTarget()->jetpackChargeTotalTime = 0.5f;
        controller.OnButtonMode();
        EXPECT_EQ(controller.currentPhysicsMode, mode);
        EXPECT_EQ(gameplay->GetVessaTarget()->jetpackChargeTotalTime, 3.0f);
    }
}

// The ball slots are stored as one line on a device and laid out for reading inside the editor; both read back.
TEST_F(PlayTestControllerTest, TheStoredSlotsAreLaidOutInsideTheEditorOnly) {
    for (const bool editor : {false, true}) {
        Engine::Application::Current().isEditor = editor;
        UserPrefs::DeleteAll();
        PlayTestController& controller = Controller();
        const std::string stored = UserPrefs::GetString(PlayTestController::storeKey);
        EXPECT_EQ(stored.find('\n') != std::string::npos, editor) << stored;
        controller.Load();
        EXPECT_EQ(controller.Data().spheresProps.size(), 10U);
    }
    Engine::Application::Current().isEditor = false;
}

// The scenes follow one another in the order of their names, the first after the last; a level loaded from the
// tuning panel lets time run again.
TEST_F(PlayTestControllerTest, TheNextSceneFollowsByNameAndALoadedLevelRunsInTime) {
    Engine::Scene::Replace("GateTokens");
    PlayTestController::LoadNextScene();
    EXPECT_EQ(Engine::Scene::ActiveName(), "Haptics");
    Engine::Scene::Replace("races_001_v02");
    PlayTestController::LoadNextScene();
    EXPECT_EQ(Engine::Scene::ActiveName(), "042_v01");

    Engine::Time::SetTimeScale(0.0f);
    SettingsController::LoadLevel("Haptics");
    EXPECT_EQ(Engine::Scene::ActiveName(), "Haptics");
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(PlayTestControllerTest, TypedValuesCountAsZeroWhenNoNumberAndStayWithinTheSlider) {
    auto& slider =
        *Build(R"({"LabeledSliderInput": {"minValue": 2, "maxValue": 10}})").GetComponent<LabeledSliderInput>();
    for (const auto& [typed, value] : {std::pair{"12.5", 10.0f}, {"abc", 2.0f}, {"4.5", 4.5f}, {"", 2.0f}}) {
        slider.OnInputFieldEndEdit(typed);
        EXPECT_EQ(slider.GetValue(), value) << typed;
        EXPECT_EQ(slider.SliderValue(), value) << typed;
        EXPECT_EQ(slider.FieldText(), fmt::format("{}", value)) << typed;
    }
    auto& dropdown = *Build(R"({"DropdownField": {"options": ["a", "b", "c"]}})").GetComponent<DropdownField>();
    dropdown.SetValue(2.9f);
    EXPECT_EQ(dropdown.GetValue(), 2.0f);
}

}  // namespace
