#include "devtools/playtest/DebugRacesUI.h"
#include "devtools/playtest/RecordingProgressBar.h"
#include "devtools/playtest/StateDebugRacesGame.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/resources/LevelNames.h"
#include "foundation/storage/UserPrefs.h"
#include "foundation/time/GameTimer.h"
#include "gameplay/opponents/GameRecordPlayer.h"
#include "gameplay/opponents/GameRecorder.h"
#include "support/EngineTest.h"

namespace {

using Vessa::DebugRaceSegment;
using Vessa::DebugRacesUI;
using Vessa::GameRecord;
using Vessa::GameRecordPlayer;

struct DebugRacesUITest : EngineTest {
    DebugRacesUITest() {
        Vessa::StateDebugRacesGame::recodingCustomVersion = -1;
        recorder.SetVessaTarget(ball);
        shared.gameRecorder = recorder;
    }

    /// A run whose clock runs `clock` seconds of the `steps` steps that the recorder samples, as when the ball waits
    /// at the start before its first steer.
    void Race(int steps, float clock) {
        recorder.StartRecording();
        const int waiting = steps - static_cast<int>(clock * 60.0f);
        RunFrames(waiting);
        panel.RunTimer().ResetTimer();
        panel.RunTimer().StartTimer();
        RunSeconds(clock);
        panel.RunTimer().StopTimer();
        recorder.PauseRecording();
        RunFrames(2);
    }

    Vessa::SharedData shared;
    Vessa::GameRecorder& recorder = Vessa::GameRecorder::Init();
    Vessa::Shared::VessaTarget& ball = Engine::SceneObject::Create("ball").AddComponent<Vessa::Shared::VessaTarget>();
    DebugRacesUI& panel = DebugRacesUI::Init(shared);
};

TEST_F(DebugRacesUITest, ARowWithABadFieldIsLeftOutWholeAndTheRestKeepTheirPairs) {
    panel.pbSegments = {{"3", "1"}, {"x", "2"}, {"5", "7"}, {"6", ""}, {"8", "9"}};
    EXPECT_EQ(panel.pbSegments[1].levelStyle.background, DebugRaceSegment::inputError.background);
    EXPECT_EQ(panel.pbSegments[1].recordingStyle.background, DebugRaceSegment::inputNormal.background);
    EXPECT_EQ(panel.pbSegments[3].recordingStyle.background, DebugRaceSegment::inputError.background);
    panel.OnPBRemeberToggle(true);
    panel.UpdatePBData();
    EXPECT_EQ(panel.pbLevels, (std::vector<int>{3, 5, 8}));
    EXPECT_EQ(panel.pbRecrodings, (std::vector<int>{1, 7, 9}));
    EXPECT_EQ(UserPrefs::GetString(DebugRacesUI::levelsKey), "3;5;8");
    EXPECT_EQ(UserPrefs::GetString(DebugRacesUI::recordingsKey), "1;7;9");

    // A removed row is gone from the list at once.
    panel.pbSegments[0].OnButtonRemove();
    panel.RebuidLayoutPB();
    panel.UpdatePBData();
    EXPECT_EQ(panel.pbLevels, (std::vector<int>{5, 8}));

    // Remembered, the list comes back when the panel opens; forgotten, the store keeps empty texts.
    panel.pbSegments.clear();
    panel.OnButtonPlayback();
    ASSERT_EQ(panel.GetDebugRaceSegments().size(), 2u);
    EXPECT_EQ(panel.GetDebugRaceSegments()[0]->inputLevel, "5");
    EXPECT_EQ(panel.GetDebugRaceSegments()[0]->inputRecording, "7");
    panel.OnPBRemeberToggle(false);
    panel.OnButtonPBBack();
    EXPECT_EQ(UserPrefs::GetString(DebugRacesUI::levelsKey), "");
    EXPECT_FALSE(UserPrefs::GetBool(DebugRacesUI::rememberKey));

    std::vector<int> played;
    panel.OnStartPlayback = {*this, [&](std::vector<int> levels, std::vector<int>) { played = std::move(levels); }};
    panel.OnButtonPBPlayback();
    EXPECT_EQ(played, (std::vector<int>{5, 8}));
    EXPECT_FALSE(panel.pbPanel);
}

TEST_F(DebugRacesUITest, TheRecordLastsAsLongAsTheRunsClockAndIsStoredAndListedWithThatTime) {
    ResourceHandler::TryParseLevelSceneName("races_001_v02", panel.raceLevel);
    RunFrames(1);
    EXPECT_TRUE(panel.IsExistingRecordsPanelShown());
    EXPECT_TRUE(panel.ExistingRecords().empty());

    // 3 s of steps, of which the clock ran 2 s: the record lasts 2 s.
    Race(180, 2.0f);
    EXPECT_EQ(panel.Status(), "RECORD READY");
    EXPECT_NEAR(recorder.GetGameRecord().gameTimeInSeconds, 2.0f, 0.02f);
    EXPECT_EQ(panel.SaveCaption(), "SAVE");
    EXPECT_FALSE(panel.TimeMarker());  // nothing stored to measure it against
    panel.OnRecordingPanelButtonSave();
    EXPECT_EQ(panel.SaveCaption(), "SAVED!");
    ASSERT_EQ(panel.ExistingRecords().size(), 1u);
    EXPECT_NEAR(panel.ExistingRecords()[0]->gameTimeInSeconds, 2.0f, 0.02f);
    EXPECT_EQ(panel.ExistingRecords()[0]->sphereModel, Vessa::VessaSphereModels::Tarvik);

    Race(300, 4.0f);
    EXPECT_EQ(panel.SaveCaption(), "SAVE");
    panel.OnRecordingPanelButtonSave();
    ASSERT_EQ(panel.existingRecordingsTimes.size(), 2u);
    RunFrames(1);
    // The slowest stored run is this one: the marker stands at the bottom. A run between the two stands between.
    EXPECT_FLOAT_EQ(panel.TimeMarker().value_or(0), DebugRacesUI::markerTop - DebugRacesUI::markerRange);
    Race(240, 3.0f);
    EXPECT_NEAR(panel.TimeMarker().value_or(-1000), 0.0f, 6.0f);

    // A start point's custom version keeps its own runs.
    Vessa::StateDebugRacesGame::recodingCustomVersion = 1;
    RunFrames(1);
    EXPECT_TRUE(panel.ExistingRecords().empty());
    Vessa::StateDebugRacesGame::recodingCustomVersion = -1;
    RunFrames(1);
    EXPECT_EQ(panel.ExistingRecords().size(), 2u);

    // The chosen run is handed over to be replayed.
    std::shared_ptr<const GameRecord> loaded;
    panel.OnLoadExistingRecord = {*this,
                                  [&](std::shared_ptr<const GameRecord> record, std::string) { loaded = record; }};
    panel.OnButtonLoadExisting();
    EXPECT_FALSE(loaded);
    panel.OnExistingRecordChosen(1);
    panel.OnButtonLoadExisting();
    ASSERT_TRUE(loaded);
    EXPECT_NEAR(loaded->gameTimeInSeconds, 4.0f, 0.02f);
}

TEST_F(DebugRacesUITest, ARestartLetsTheSavedAttemptGoAndKeepsAnUnsavedOneForSave) {
    ResourceHandler::TryParseLevelSceneName("races_001_v02", panel.raceLevel);
    int restarts = 0;
    panel.OnRestart = {*this, [&] { ++restarts; }};
    Race(60, 1.0f);
    panel.OnRecordingPanelButtonSave();
    ASSERT_EQ(panel.ExistingRecords().size(), 1u);

    // Saved, the attempt cannot be stored a second time after RESTART, nor after a restart by the host.
    panel.OnButtonRestart();
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(recorder.HasRecording());
    panel.OnRecordingPanelButtonSave();
    RunFrames(1);
    EXPECT_EQ(panel.ExistingRecords().size(), 1u);
    EXPECT_EQ(panel.SaveCaption(), "SAVED!");  // the caption is the recording panel's, which hides

    // Not saved, it stays to be saved while the next start waits; the next attempt is saved afresh.
    Race(60, 1.0f);
    panel.OnRaceRestart();
    EXPECT_TRUE(recorder.HasRecording());
    RunFrames(1);
    EXPECT_EQ(panel.SaveCaption(), "SAVE");
    panel.OnRecordingPanelButtonSave();
    EXPECT_EQ(panel.ExistingRecords().size(), 2u);
    panel.OnRaceRestart();
    Race(60, 1.0f);
    EXPECT_EQ(panel.SaveCaption(), "SAVE");
}

TEST_F(DebugRacesUITest, AFailedSaveSaysSoAndLeavesSaveUsable) {
    // No numbered level is raced, so there is nowhere to store the run.
    Race(60, 1.0f);
    panel.OnRecordingPanelButtonSave();
    EXPECT_TRUE(TookWarning("was not saved"));
    EXPECT_EQ(panel.SaveCaption(), "NOT SAVED");
    RunFrames(1);
    EXPECT_EQ(panel.SaveCaption(), "NOT SAVED");
    ResourceHandler::TryParseLevelSceneName("races_001_v02", panel.raceLevel);
    panel.OnRecordingPanelButtonSave();
    EXPECT_EQ(panel.SaveCaption(), "SAVED!");
}

using DebugRacesUIPlacedTest = EngineTest;

TEST_F(DebugRacesUIPlacedTest, APanelPlacedInTheSceneBecomesTheOneThroughInitWithTheHub) {
    Engine::SceneObject& placed = Build(R"({"name": "DebugRacesUI", "DebugRacesUI": {}})");
    EXPECT_FALSE(DebugRacesUI::Instance());
    Vessa::SharedData shared;
    shared.gameRecorder = Vessa::GameRecorder::Init();
    DebugRacesUI& panel = DebugRacesUI::Init(shared);
    EXPECT_EQ(&panel, placed.GetComponent<DebugRacesUI>().Get());
    // With the hub it works: with nothing recorded it shows the stored runs.
    RunFrames(1);
    EXPECT_TRUE(panel.IsExistingRecordsPanelShown());

    // One made while it is the one goes at once, and takes nothing of the first's.
    const Engine::Ref<Engine::SceneObject> second = Build(R"({"DebugRacesUI": {}})");
    RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(DebugRacesUI::Instance().Get(), &panel);
    EXPECT_EQ(&DebugRacesUI::Init(shared), &panel);
}

TEST(DebugRacesUIMarker, ShowsTheTimeBetweenTheFastestAndTheSlowestStoredRun) {
    struct Case {
        float time, first, last, y;
    };
    for (const Case& c : {Case{0, 0, 1, 270}, Case{1, 0, 1, -270}, Case{2, 0, 1, -270}, Case{-1, 0, 1, 270},
                          Case{22.5f, 22, 24, 135}, Case{5, 5, 5, 270}, Case{6, 5, 5, -270}})
        EXPECT_FLOAT_EQ(DebugRacesUI::TimeMarkerY(c.time, c.first, c.last), c.y)
            << c.time << " in " << c.first << ".." << c.last;
}

struct RecordingProgressBarTest : EngineTest {
    RecordingProgressBarTest() {
        auto record = std::make_shared<GameRecord>();
        record->positionRezolution = 5;
        for (int i = 0; i < 12; ++i) record->positions.emplace_back(0, 0, static_cast<float>(i));
        player.LoadGameRecord(record, false, Vessa::VessaSphereModels::Tarvik, false, "run");
    }

    GameRecordPlayer& player = GameRecordPlayer::Init();
    Vessa::RecordingProgressBar bar;
};

TEST_F(RecordingProgressBarTest, FollowsTheReplayAndMovesItWhereTheFingerLetsGo) {
    bar.Update();
    EXPECT_EQ(bar.slider, 0.0f);  // nothing plays
    player.StartPlaying();
    RunFrames(15);
    bar.Update();
    EXPECT_FLOAT_EQ(bar.slider, 15.0f / 60.0f);

    // Held, the bar stays where the finger puts it while the replay goes on; let go, the replay jumps there.
    bar.OnPointerDown();
    bar.slider = 0.75f;
    RunFrames(3);
    bar.Update();
    EXPECT_FLOAT_EQ(bar.slider, 0.75f);
    bar.OnPointerUp();
    EXPECT_EQ(player.CurrentFrame(), 45);
    bar.Update();
    EXPECT_FLOAT_EQ(bar.slider, 0.75f);

    // Past the record's end the replay has reached its end.
    RunFrames(40);
    bar.Update();
    EXPECT_FLOAT_EQ(bar.slider, 1.0f);
    bar.OnPointerDown();
    bar.slider = 0.0f;
    bar.OnPointerUp();
    EXPECT_EQ(player.CurrentFrame(), 0);
}

}  // namespace
