/*
 * Drives the level window through loading, advancing, jumping and failing, and checks which levels
 * it holds, where they stand and what they are built of. The window tests set a current level, ask
 * for a load, run frames until the callback answers and then read the entries in order. A later
 * load in the same test starts from the window the earlier one left, unless UnloadAllLevels comes
 * between. Failures are provoked by a window that asks for an absent template, by loaders given
 * unusable addresses, and by composites with missing sections.
 */
#include "engine/scene/Scene.h"
#include "foundation/pools/AddressedGameObjectPool.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/AsyncLevelLoader.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelPrefabManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/pickups/CollectableStar.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class LevelManagerTest : public EngineTest {
protected:
    // The manager is already fetched by its member initialiser when this body runs, but it can be
    // set up only once the economy exists and is itself initialised.
    LevelManagerTest() {
        economy = std::make_shared<Economy>();
        economy->Init(WorldsCollectionManager::Create());
        manager->Init(nullptr, *economy, nullptr, ResourceHandler::LoadLevelTheme(0));
    }

    /// Loads the window around a level and waits for it; false when a level failed.
    bool LoadAt(int levelID, int extraSections = 0) {
        // Both settings go in before the load that has to respect them. As extraSections defaults
        // to 0, a plain LoadAt also takes back an earlier grant.
        manager->SetCurrentLevelID(levelID);
        manager->SetExtraSections(extraSections);
        return Reload();
    }

    bool Reload() {
        // Empty means that no answer has come yet, which a plain bool could not tell from a failed
        // load. A timeout fails the test here and returns false as well.
        std::optional<bool> result;
        manager->LoadLevels({*this, [&](bool succeeded) { result = succeeded; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 20.0f)) << manager->CurrentLevelsToString();
        return result.value_or(false);
    }

    // Keeps the window's own order, so comparisons with it check the sequence and not just the
    // membership.
    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const LoadedLevel& entry : manager->CurrentLevels()) ids.push_back(entry.levelID);
        return ids;
    }

    std::shared_ptr<Economy> economy;
    Engine::Ref<LevelManager> manager = ResourceHandler::LoadLevelManager();
};

using testing::ElementsAre;

TEST_F(LevelManagerTest, TheWindowKeepsTheOpeningLevelsAndThenOneBehindAndTwoAhead) {
    // Level 3 still has both 1 and 2 behind it and level 5 has 3 and 4, while level 6 has only 5.
    // At level 30, two extra sections or a measured rate of 10 cut the levels ahead from two to
    // one; a rate of 40 does not.
    const struct {
        int current;
        int extraSections;
        int measuredFrameRate;
        std::vector<int> ids;
    } cases[] = {
        {1, 0, 0, {1, 2, 3, 4}}, {2, 0, 0, {1, 2, 3, 4, 5}}, {3, 0, 0, {1, 2, 3, 4, 5}}, {5, 0, 0, {3, 4, 5, 6, 7}},
        {6, 0, 0, {5, 6, 7, 8}}, {30, 2, 0, {29, 30, 31}},   {30, 0, 10, {29, 30, 31}},  {30, 0, 40, {29, 30, 31, 32}},
    };
    for (const auto& [current, extraSections, frameRate, ids] : cases) {
        // Written on every pass, because the stored value would otherwise carry over from the case
        // before. The rows with 0 still expect two levels ahead, so 0 does not count as a slow
        // device.
        UserPrefs::SetInt("sfps", frameRate);
        // Empties the window, so that each case is decided by its own row and not by what the last
        // one left loaded.
        manager->UnloadAllLevels();
        ASSERT_TRUE(LoadAt(current, extraSections)) << current;
        EXPECT_EQ(Ids(), ids) << current;
        EXPECT_EQ(manager->CurrentLevel()->id, current);
    }
}

TEST_F(LevelManagerTest, LevelsStandNineMetresApartWithAGateAtEveryFinish) {
    ASSERT_TRUE(LoadAt(1));
    const auto& entries = manager->CurrentLevels();
    const FinishGate& startGate = *entries.front().startGate;
    EXPECT_EQ(manager->PreviousGate().Get(), &startGate);
    const OrientedPoint start = entries.front().level->GetPointStart(Space::World);
    // The same place a gate would have if another level had finished 9 m before this start: 0.5 m
    // past that finish, which leaves 8.5 m to the start.
    EXPECT_THAT(startGate.GetTransform().Position(), IsNear(start.TransformPoint({0, 0, -8.5f}), 1e-3f));

    for (size_t i = 0; i < entries.size(); ++i) {
        const OrientedPoint finish = entries[i].level->GetPointFinish(Space::World);
        EXPECT_THAT(entries[i].finishGate->GetTransform().Position(),
                    IsNear(finish.TransformPoint({0, 0, 0.5f}), 1e-3f));
        EXPECT_EQ(entries[i].finishGate->Name(), fmt::format("Gate Level {}", entries[i].levelID));
        // The first entry has no finish before it to measure from.
        if (i == 0) continue;
        const OrientedPoint previous = entries[i - 1].level->GetPointFinish(Space::World);
        EXPECT_THAT(entries[i].level->GetPointStart(Space::World).position,
                    IsNear(previous.TransformPoint({0, 0, 9.0f}), 1e-3f));
    }
}

TEST_F(LevelManagerTest, LaterLevelsArePutTogetherFromTheirSections) {
    ASSERT_TRUE(LoadAt(21));
    // The reference cast throws if the level is not a composite, so a level of the wrong kind
    // fails the test instead of giving an empty list.
    const auto sectionsOf = [&](int levelID) {
        std::vector<std::string> names;
        for (const LoadedLevel& entry : manager->CurrentLevels()) {
            if (entry.levelID != levelID) continue;
            for (const auto& section : dynamic_cast<CompositeLevel&>(*entry.level).levels)
                names.push_back(section->Name());
        }
        return names;
    };
    EXPECT_THAT(sectionsOf(21), ElementsAre(testing::EndsWith("021_v01_Start_0"), testing::EndsWith("021_v01_Mid_0"),
                                            testing::EndsWith("021_v01_Mid_1"), testing::EndsWith("021_v01_End_0")));
    EXPECT_THAT(sectionsOf(22), ElementsAre(testing::EndsWith("022_v01_Start_0"), testing::EndsWith("022_v01_Mid_2")));
    // The number in brackets is the count of extra sections granted, none here.
    EXPECT_EQ(manager->CurrentLevel()->Name(), "Level 21 -> Composite Level 21 (+0)");

    // Within a level, each section begins where the one before ends.
    const auto& level21 = dynamic_cast<CompositeLevel&>(*manager->CurrentLevel()).levels;
    for (size_t i = 1; i < level21.size(); ++i) {
        EXPECT_THAT(level21[i]->GetPointStart(Space::World).position,
                    IsNear(level21[i - 1]->GetPointFinish(Space::World).position, 1e-3f));
    }

    // What a section hears of new sound emitters, the whole level hears.
    int heard = 0;
    manager->CurrentLevel()->OnSoundEmitterCreated.Add(*this, [&](auto) { ++heard; });
    // Fired on the last section, with no emitter at all: the listener only counts calls, so the
    // null is never used.
    level21.back()->FireOnSoundEmitterCreated(nullptr);
    EXPECT_EQ(heard, 1);
}

TEST_F(LevelManagerTest, TwentyAdvancesLeaveNoObjectBehind) {
    // From level 6 on the window has one behind and two ahead, so a single formula for the
    // expected ids holds at every advance: after the first they are 6, 7, 8 and 9.
    constexpr int first = 6;
    constexpr int advances = 20;
    // The counts at the first level and after each advance.
    const auto run = [&] {
        std::vector<int> counts;
        manager->UnloadAllLevels();
        EXPECT_TRUE(LoadAt(first));
        for (int advance = 1; advance <= advances; ++advance) {
            // Work put off to a later frame gets time to finish before the objects are counted.
            RunFrames(2);
            counts.push_back(Engine::Scene::ObjectCount());
            manager->AdvanceCurrentLevel();
            EXPECT_TRUE(Reload());
            EXPECT_EQ(Ids(), (std::vector<int>{first + advance - 1, first + advance, first + advance + 1,
                                               first + advance + 2}));
        }
        RunFrames(2);
        counts.push_back(Engine::Scene::ObjectCount());
        return counts;
    };
    run();  // The pools grow to what the busiest window needs, and no further.
    const std::vector<int> counts = run();
    // Each run gives 21 counts, one before each advance and one after the last. Comparing them
    // place by place lets levels differ in size, yet shows any growth from one run to the next.
    EXPECT_EQ(run(), counts);
}

TEST_F(LevelManagerTest, AJumpWhileLevelsAreStillLoadingStillCallsBack) {
    manager->SetCurrentLevelID(6);
    manager->LoadLevels({*this, [](bool) {}});
    // Levels that are placed and still preparing themselves leave the window, and are not waited for.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::any_of(manager->CurrentLevels(), &LoadedLevel::initialized); }));
    // The window around 6 reaches from 5 to 8 and the one around 30 from 29 to 32, so no level of
    // the interrupted load can serve the new one.
    ASSERT_TRUE(LoadAt(30));
    EXPECT_THAT(Ids(), ElementsAre(29, 30, 31, 32));
}

TEST_F(LevelManagerTest, ANewGrantOfSectionsRebuildsTheCurrentLevel) {
    ASSERT_TRUE(LoadAt(30));
    manager->AdvanceCurrentLevel();
    // Level 31 was loaded without extras as part of the window around 30. The grant comes after
    // that, so the (+1) in its name below can only come from building it again. The grant also
    // shortens the window to one level ahead.
    manager->SetExtraSections(1);
    ASSERT_TRUE(Reload());
    EXPECT_THAT(Ids(), ElementsAre(30, 31, 32));
    EXPECT_EQ(manager->CurrentLevel()->Name(), "Level 31 -> Composite Level 31 (+1)");
    EXPECT_EQ(dynamic_cast<CompositeLevel&>(*manager->CurrentLevel()).levels.size(), 4U);
}

/// A window whose third level has no template.
class BrokenWindow final : public LevelWindow {
    // Reaches three levels ahead, so from level 1 the window extends past the broken level 3.
    Reach WindowReach() const override { return {0, 3}; }
    LoadedLevel MakeEntry(int levelID) const override { return {levelID, levelID}; }
    void RequestTemplates(LoadedLevel& entry) override {
        // Either branch hands over a callback taken from the entry, so the absent template is
        // answered through the same route as a real one.
        if (entry.levelID == 3) {
            ResourceHandler::LevelPrefabs().InstantiateTrackedAsync("LevelPrefabs/Missing", nullptr,
                                                                    entry.AddAsyncLoadedLevel());
        } else {
            ResourceHandler::LoadLevelAsync(entry.levelID, 1, {}, entry.AddAsyncLoadedLevel());
        }
    }
    LevelSetup SetupFor(int) const override { return LevelSetup::Setup_1; }
    void DressGates(int) override {}
};

TEST_F(LevelManagerTest, AFailedLoadEndsTheWindowShortAndIsReportedWithItsAddress) {
    const Engine::Ref<BrokenWindow> window = Engine::SceneObject::Create("Window").AddComponent<BrokenWindow>();
    window->Init(nullptr, *economy, nullptr, ResourceHandler::LoadLevelTheme(0));
    window->SetCurrentLevelID(1);
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::optional<bool> result;
        window->LoadLevels({*this, [&](bool succeeded) { result = succeeded; }});
        ASSERT_TRUE(RunUntil([&] { return result.has_value(); }));
        EXPECT_FALSE(*result);
        // Every attempt asks again: a failure is not kept.
        EXPECT_TRUE(TookError("key=LevelPrefabs/Missing"));
        EXPECT_TRUE(TookError("Level 3 could not be loaded"));
        // The levels before the broken one stay in the window although the load as a whole reports
        // failure; nothing after it is kept.
        EXPECT_EQ(window->CurrentLevelsToString(), "1, 2");
        window->UnloadAllLevels();
    }
}

TEST_F(LevelManagerTest, EveryLoaderAnswersAFailedLoad) {
    // The outer optional tells whether the callback has come, the inner reference whether it
    // brought a level. An empty reference is thus an answer, not a reason to go on waiting.
    std::optional<Engine::Ref<Level>> loaded;
    AsyncLevelLoader::Instance().LoadLevelAsync("LevelPrefabs/Missing", {*this, [&](auto level) { loaded = level; }});
    ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
    EXPECT_FALSE(*loaded);
    EXPECT_TRUE(TookError("Level prefab not found: LevelPrefabs/Missing"));
    EXPECT_TRUE(TookError("key=LevelPrefabs/Missing context=AsyncLevelLoader"));
    // A template that is no level gives nothing, and leaves nothing behind.
    loaded.reset();
    AsyncLevelLoader::Instance().LoadLevelAsync("Prefabs/_Level/CollectableStar",
                                                {*this, [&](auto level) { loaded = level; }});
    ASSERT_TRUE(RunUntil([&] { return loaded.has_value(); }));
    RunFrames();
    EXPECT_FALSE(*loaded);
    EXPECT_TRUE(TookError("Level prefab not found: Prefabs/_Level/CollectableStar"));
    EXPECT_FALSE(Engine::Scene::FindComponent<CollectableStar>(true));

    AddressedGameObjectPool missing("Prefabs/_Level/Nothing", nullptr, 2, 4);
    // Building the pool with an absent address raises nothing; the error comes as an exception
    // once Prewarm needs the template.
    EXPECT_THAT([&] { missing.Prewarm(1); },
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("Prefabs/_Level/Nothing")));
    AddressedGameObjectPool stars("Prefabs/_Level/CollectableStar", nullptr, 2, 4);
    stars.Prewarm(2);
    EXPECT_TRUE(stars.Get()->GetComponent<CollectableStar>());
}

TEST_F(LevelManagerTest, ACompositeThatLacksASectionFailsInsteadOfWaiting) {
    for (const bool hasSections : {false, true}) {
        const Engine::Ref<CompositeLevel> composite = CompositeLevel::Create("Joined");
        if (hasSections) {
            composite->AddLevel(ResourceHandler::LoadLevel(1, 1, {}));
            composite->AddLevel(nullptr);
        }
        bool hasFailed = false;
        // Added before Init, because the failure is raised inside that call: the flag is checked
        // straight after it, with no frame run between.
        composite->OnLoadFailed.Add(*this, [&] { hasFailed = true; });
        composite->Init(Math::zero, Math::identity, true);
        EXPECT_TRUE(hasFailed);
        EXPECT_TRUE(TookError(hasSections ? "Joined can't be put together: a section is missing"
                                          : "Joined can't be put together: it has no sections"));
        composite->Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Vessa
