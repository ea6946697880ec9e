/*
 * Checks how practice levels choose their sections, which levels their window holds, and how a
 * load that gets no answer ends. The section choice is tested through static functions without a
 * fixture, while the window tests load through the manager and wait for its callback. The last
 * test replaces the manager with a window that leaves its requests unanswered, so only the time
 * limit can end the load.
 */
#include "engine/core/Random.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/environment/themes/LevelTheme.h"
#include "gameplay/level/CompositeLevel.h"
#include "gameplay/level/PracticeLevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/terrain/Pipe.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using testing::ElementsAre;

class PracticeLevelManagerTest : public EngineTest {
protected:
    PracticeLevelManagerTest() {
        economy = std::make_shared<Economy>();
        economy->Init(WorldsCollectionManager::Create());
        manager->Init(nullptr, *economy, nullptr, ResourceHandler::LoadLevelTheme(0));
    }

    bool Reload() {
        // Stays empty until the callback answers, so a load still under way is not taken for a
        // failed one.
        std::optional<bool> result;
        manager->LoadLevels({*this, [&](bool succeeded) { result = succeeded; }});
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }, 20.0f)) << manager->CurrentLevelsToString();
        return result.value_or(false);
    }

    std::vector<int> Ids() const {
        std::vector<int> ids;
        for (const LoadedLevel& entry : manager->CurrentLevels()) ids.push_back(entry.levelID);
        return ids;
    }

    std::shared_ptr<Economy> economy;
    Engine::Ref<PracticeLevelManager> manager = ResourceHandler::LoadPracticeLevelManager();
};

TEST(PracticeSections, TheFirstFourAreFixedAndTheOthersDrawnTheSameEveryTimeWithoutTouchingTheGamesDraws) {
    EXPECT_THAT(PracticeLevelManager::GetLevelSections(1), ElementsAre(1, 2, 3));
    EXPECT_THAT(PracticeLevelManager::GetLevelSections(2), ElementsAre(4, 5, 6));
    EXPECT_THAT(PracticeLevelManager::GetLevelSections(3), ElementsAre(8, 4, 12));
    EXPECT_THAT(PracticeLevelManager::GetLevelSections(4), ElementsAre(10, 7, 13));
    // Section 6 is used in version 2, which is why the window test looks for a name with 006_v02
    // as the third section of level 2.
    EXPECT_EQ(PracticeLevelManager::GetLevelSectionVersion(6), 2);
    EXPECT_EQ(PracticeLevelManager::GetLevelSectionVersion(5), 1);
    Engine::Random::Seed(3);
    // Draws from a copy of the shared generator, which gives the next value without using it up.
    // If the calls below took even one shared draw, the comparison at the end would see a later
    // value.
    const float untouched = Engine::RandomGenerator(Engine::Random::Shared()).Value();
    for (int level = 5; level < 40; ++level) {
        const auto sections = PracticeLevelManager::GetLevelSections(level);
        ASSERT_EQ(sections.size(), 3u);
        // A set drops repeats, so three entries left means three different sections.
        EXPECT_EQ(std::set<int>(sections.begin(), sections.end()).size(), 3u) << "level " << level;
        for (const int section : sections) EXPECT_THAT(section, testing::AllOf(testing::Ge(1), testing::Le(14)));
        EXPECT_EQ(PracticeLevelManager::GetLevelSections(level), sections);
    }
    EXPECT_EQ(Engine::Random::Value(), untouched);
}

TEST_F(PracticeLevelManagerTest, TheWindowKeepsOneBehindAndTwoAheadWithRailsOnEveryGateButTheLast) {
    manager->SetCurrentLevelID(1);
    ASSERT_TRUE(Reload());
    EXPECT_THAT(Ids(), ElementsAre(1, 2, 3));
    const auto& first = manager->CurrentLevels().front();
    EXPECT_TRUE(first.startGate);
    const auto* composite = dynamic_cast<const CompositeLevel*>(first.level.Get());
    ASSERT_TRUE(composite);
    ASSERT_EQ(composite->levels.size(), 3u);
    EXPECT_THAT(composite->levels[0]->Name(), testing::HasSubstr("dif01_001_v01"));
    const auto& second = dynamic_cast<const CompositeLevel&>(*manager->CurrentLevels()[1].level);
    EXPECT_THAT(second.levels[2]->Name(), testing::HasSubstr("dif01_006_v02"));
    const auto& entries = manager->CurrentLevels();
    // A gate counts as railed when there is a Pipe among its child components. With three levels
    // loaded, gates 0 and 1 must have one and gate 2 none, as no level follows it yet.
    const auto railed = [](const FinishGate& gate) { return !gate.Object().GetComponentsInChildren<Pipe>().empty(); };
    for (std::size_t index = 0; index < entries.size(); ++index)
        EXPECT_EQ(railed(*entries[index].finishGate), index + 1 < entries.size()) << "gate " << index;

    // Level 4 is now the one behind; at level 1 there was none, which left three entries instead
    // of four.
    manager->SetCurrentLevelID(5);
    ASSERT_TRUE(Reload());
    EXPECT_THAT(Ids(), ElementsAre(4, 5, 6, 7));
    manager->AdvanceCurrentLevel();
    ASSERT_TRUE(Reload());
    EXPECT_THAT(Ids(), ElementsAre(5, 6, 7, 8));
    EXPECT_EQ(manager->CurrentLevel()->id, 6);

    // A device measured as slow keeps one ahead.
    UserPrefs::SetInt("sfps", 5);
    // Unloading empties the window but leaves the current level at 6, so the reload gives 5, 6 and
    // 7, without the 8 that was there before.
    manager->UnloadAllLevels();
    ASSERT_TRUE(Reload());
    EXPECT_THAT(Ids(), ElementsAre(5, 6, 7));
}

/// A window whose every template is asked for and never comes.
class StalledWindow final : public LevelWindow {
    // No neighbours on either side, so the window consists of the current level alone.
    Reach WindowReach() const override { return {0, 0}; }
    LoadedLevel MakeEntry(int levelID) const override { return {levelID, levelID}; }
    // Stores the callback and never calls it, which keeps the entry waiting.
    void RequestTemplates(LoadedLevel& entry) override { requests.push_back(entry.AddAsyncLoadedLevel()); }
    LevelSetup SetupFor(int /*levelID*/) const override { return LevelSetup::Setup_1; }
    void DressGates(int /*index*/) override {}
    float LoadTimeLimit() const override { return 2.0f; }

    std::vector<ResourceHandler::LevelCallback> requests;
};

TEST_F(PracticeLevelManagerTest, ALoadThatNeverCompletesEndsInAFailureAfterItsLimit) {
    auto& window = Build("{}").AddComponent<StalledWindow>();
    window.Init(nullptr, *economy, nullptr, ResourceHandler::LoadLevelTheme(0));
    window.SetCurrentLevelID(3);
    std::optional<bool> result;
    window.LoadLevels({*this, [&](bool succeeded) { result = succeeded; }});
    // Still inside the limit of 2 s, so there must be no answer yet. The wait that follows allows
    // 2 s more, up to 3.5 s in all, enough for the limit to pass.
    RunSeconds(1.5f);
    EXPECT_FALSE(result);
    ASSERT_TRUE(RunUntil([&] { return result.has_value(); }, 2.0f));
    EXPECT_FALSE(*result);
    // The entry that never got its level does not stay behind as the current one.
    EXPECT_FALSE(window.CurrentLevel());
    EXPECT_TRUE(TookError("did not load within 2 s"));
    EXPECT_TRUE(TookError("Level 3 could not be loaded"));
}

}  // namespace
}  // namespace Vessa
