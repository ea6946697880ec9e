/*
 * Exercises the tool that lays a chain of levels for filming and picks recorded runs to replay in
 * it. One half covers names: how a recording's file name is taken apart, and how choices are kept
 * by an ID that leaves the tag out. The other half refreshes the scene and checks the gate, theme,
 * sky and order of the levels. The chain's joined name also names the folder of its recordings, so
 * changing the levels changes the list.
 */
#include "devtools/playtest/VideoHelper.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/recordings/GameRecordsHandler.h"
#include "support/EngineTest.h"

namespace {

using Vessa::VideoHelper;

/// A part standing loose in the scene, under no level, that counts the themes it is handed.
class ThemeWatcher final : public Vessa::LevelPart {
public:
    // Counting rather than flagging lets a test tell one hand-over from several.
    void OnLevelThemeChanged(const Vessa::LevelTheme& /*theme*/) override { ++themesHanded; }
    int themesHanded = 0;
};

struct VideoHelperTest : EngineTest {
    VideoHelper& helper = Engine::SceneObject::Create("VideoHelper").AddComponent<VideoHelper>();
};

TEST_F(VideoHelperTest, AFileNameSplitsIntoPrefixSecondsAndTagOnlyAtExactlyTwoUnderscores) {
    struct Case {
        const char* name;
        bool ok;
        const char* prefix;
        int seconds;
        const char* tag;
    };
    for (const Case& c :
         {Case{"2026-12-30 23-00-00 0001_24_", true, "2026-12-30 23-00-00 0001", 24, ""},
          Case{"P_7_best", true, "P", 7, "best"}, Case{"P_7_best_take", false, "", 0, ""},
          Case{"P_7", false, "", 0, ""}, Case{"P_seven_", false, "", 0, ""}, Case{"", false, "", 0, ""}}) {
        // The outputs start with values no case expects, so a refused name must reset them to
        // empty and 0, not leave them alone.
        std::string prefix = "x", tag = "x";
        int seconds = -1;
        EXPECT_EQ(VideoHelper::ExplodeFilename(c.name, prefix, seconds, tag), c.ok) << c.name;
        EXPECT_EQ(prefix, c.prefix) << c.name;
        EXPECT_EQ(seconds, c.seconds) << c.name;
        EXPECT_EQ(tag, c.tag) << c.name;
    }
    // An empty tag still gets its underscore; without it the name would hold only one and could
    // not be split again.
    EXPECT_EQ(VideoHelper::CreateFilename("P", 24, ""), "P_24_");
    // The ID omits the tag, so runs that differ only in tag share it, and retagging a run does not
    // change it.
    EXPECT_EQ((VideoHelper::GameRecordFile{.prefix = "P", .gameTimeInSeconds = 24, .tag = "best"}.GetFileID()),
              "P_ 24");
}

TEST_F(VideoHelperTest, TheChainsRunsAreListedOnceAnIDAndItsChoicesGoWithAnotherChain) {
    EXPECT_EQ(helper.GetLevelName(), "Unknown");
    helper.levelPrefabs = {"race_002_v01", "", "race_003_v01"};
    // An empty entry keeps its place in the name as null instead of being skipped.
    EXPECT_EQ(helper.GetLevelName(), "race_002_v01 - null - race_003_v01");
    const std::string chain = helper.GetLevelName();
    ASSERT_FALSE(Vessa::GameRecordsHandler::GetFilePath(chain).empty());
    // Three of the five names can be split. "not a run" has no underscores, and the seconds of
    // "C_x_" are no number.
    for (const char* file : {"A_24_", "A_24_take two", "B_30_", "not a run", "C_x_"})
        WriteDataFile("GameRecordings/" + chain + "/" + file, "1#1#0#0#24#5#3#0,0,0#1#3#0,0,0#1#3#0,1000,0");
    helper.RefreshRecordingsList();
    ASSERT_EQ(helper.Recordings().size(), 3u);
    // Both A runs have the ID "A_ 24", so three recordings give two IDs.
    EXPECT_EQ(helper.opponentsFileID, (std::vector<std::string>{"A_ 24", "B_ 30"}));

    // Index 2 is the B run, after the two A runs. The choice is made by index but holds for the
    // ID.
    helper.ToggleOpponentRecord(2);
    helper.TogglePlayerRecord(0);
    EXPECT_TRUE(helper.IsOpponentRecord(2));
    EXPECT_TRUE(helper.IsPlayerRecord(1));  // the same id as the first
    EXPECT_EQ(helper.GetOpponentSphere(2), Vessa::VessaSphereModels::Tarvik);

    // A tag that would split the name, or leave the folder, is refused and the file keeps its name.
    for (const char* tag : {"a_b", "../out", "a/b", "a\\b"}) {
        EXPECT_FALSE(helper.ChangeTag(2, tag)) << tag;
        EXPECT_TRUE(TookWarning("is refused")) << tag;
    }
    // The new tag renames the file, hence the refresh before it is looked up. The ID stays "B_
    // 30", and the opponent choice made above survives.
    EXPECT_TRUE(helper.ChangeTag(2, "final"));
    helper.RefreshRecordingsList();
    EXPECT_TRUE(helper.GetGameRecordFile("B_ 30"));
    EXPECT_EQ(helper.GetGameRecordFile("B_ 30")->tag, "final");
    EXPECT_TRUE(helper.IsOpponentRecord(2));

    // A shorter chain has another name and so another folder, which holds no runs; the old choices
    // must not linger.
    helper.levelPrefabs = {"race_002_v01"};
    helper.RefreshRecordingsList();
    EXPECT_TRUE(helper.Recordings().empty());
    EXPECT_TRUE(helper.opponentsFileID.empty());
}

TEST_F(VideoHelperTest, TheChainOpensUnderThePortalsBareFrameAndItsThemeReachesEveryPart) {
    // Standing outside the chain's levels, this part gets the theme only if the refresh reaches
    // the whole scene.
    ThemeWatcher& loose = Engine::SceneObject::Create("Loose part").AddComponent<ThemeWatcher>();
    helper.levelPrefabs = {"race_002_v01", "race_003_v01"};
    helper.levelTheme = "01";
    std::vector<std::string> lines;
    Engine::Log::SetSink([&](Engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    helper.RefreshScene();
    // The sink writes into a local list, so it is taken out as soon as the refresh is done.
    Engine::Log::SetSink({});
    EXPECT_EQ(loose.themesHanded, 1);

    // The scene had no gate: one is made and said so.
    EXPECT_NE(std::ranges::find(lines, "No GAte start"), lines.end());
    ASSERT_TRUE(helper.gateStart);
    EXPECT_EQ(helper.gateStart->Object().Name(), "Gate Start");
    const Engine::Transform& gate = helper.gateStart->GetTransform();
    EXPECT_TRUE(helper.gateStart->Object().IsActiveInHierarchy());
    // A part counts as shown only if it exists and it and all its parents are active.
    const auto shown = [&](std::string_view path) {
        const auto part = gate.Find(path);
        return part && part->Object().IsActiveInHierarchy();
    };
    EXPECT_TRUE(shown("WorldsPortal"));
    for (const char* hidden : {"Arch", "PortalArch", "FinishLine"}) EXPECT_FALSE(shown(hidden)) << hidden;
    // Guards the Child(0) call on the next line. The portal itself stays active while its first
    // child is switched off.
    ASSERT_GT(gate.Find("WorldsPortal")->ChildCount(), 0);
    EXPECT_FALSE(gate.Find("WorldsPortal")->Child(0).Object().IsActiveInHierarchy());
}

// Without a sky of its own the tool takes the default world's and keeps it; with one, the scene is filmed under it.
TEST_F(VideoHelperTest, TheSceneIsFilmedUnderItsOwnSkyOrTheDefaultWorldsWhichItKeeps) {
    Vessa::EnvironmentSetter& environment = Vessa::EnvironmentSetter::instance();
    helper.RefreshScene();
    ASSERT_TRUE(environment.CurrentEnvironment());
    // The helper had no sky set, so the one found here was written back by the refresh.
    EXPECT_EQ(helper.skybox, environment.CurrentEnvironment()->skybox);

    helper.skybox = Engine::Assets::Load<Engine::Material>("Materials/FlatSky");
    helper.RefreshScene();
    const auto& shown = Engine::RenderSettings::Current().skybox;
    ASSERT_TRUE(shown);
    EXPECT_NE(shown, helper.skybox);  // a copy, which the tints may change
    EXPECT_EQ(shown->MainTexture(), helper.skybox->MainTexture());
}

// While the scene is edited, the inspector's refresh lays the chain again: here it puts back a gate moved by hand.
TEST_F(VideoHelperTest, WhileTheSceneIsEditedTheInspectorsRefreshLaysTheChainAgain) {
    const Engine::Scene::ScopedMode editing(true, false);
    helper.levelPrefabs = {"race_002_v01"};
    // RefreshScene is not called here: while editing, the first frame lays the chain by itself.
    RunFrames(1);
    ASSERT_TRUE(helper.gateStart);
    Engine::Transform& gate = helper.gateStart->GetTransform();
    // A copy, since the gate is moved next and its laid position is needed for both comparisons.
    const Vector3 laid = gate.Position();
    gate.SetPosition(laid + Vector3{0.0f, 0.0f, 50.0f});
    RunFrames(1);
    // A frame without a request leaves the moved gate alone, so the return below is due to the
    // flag.
    EXPECT_THAT(gate.Position(), IsNear(laid + Vector3{0.0f, 0.0f, 50.0f}, 1e-4f));

    // Sets the flag through the field reader, as an inspector edit would. The next frame serves it
    // and clears it.
    Engine::Fields::Of(helper).Read(Engine::Json::Parse(R"({"refreshScene": true})"));
    RunFrames(1);
    EXPECT_THAT(gate.Position(), IsNear(laid, 1e-4f));
    EXPECT_FALSE(helper.refreshScene);
}

// A refresh lists the chain's levels last in the scene, in playing order, after what was made since they were laid.
TEST_F(VideoHelperTest, ARefreshListsTheChainLastInPlayingOrder) {
    helper.levelPrefabs = {"race_002_v01", "race_003_v01"};
    helper.RefreshScene();
    // Made after the first refresh, this object would stand last if the second did not move the
    // levels behind it.
    Engine::SceneObject::Create("Made since");
    helper.RefreshScene();
    const auto& roots = Engine::Scene::Roots();
    // Keeps the size() - 2 index below within range.
    ASSERT_GE(roots.size(), 3u);
    EXPECT_EQ(roots[roots.size() - 2]->Object().Name(), "race_002_v01");
    EXPECT_EQ(roots.back()->Object().Name(), "race_003_v01");
}

}  // namespace
