/*
 * Checks how pairs of game modes are dealt, weighted by what the player picks, and kept across
 * restarts. The first nine deals are a fixed list; after them the weights and the pair before
 * decide. Picks and skips move the weights of the pair last dealt, so a deal has to come before
 * them. The manager stores its state as one JSON text under its storage key, and the tests either
 * read that text back or plant a damaged one and load it.
 */
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/GameModesManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa;
using Options = GameModesManager::Options;
using enum GameMode;

// Tests reach the manager through its single instance, and have to fetch it again whenever the
// object behind it is replaced.
class GameModesManagerTest : public EngineTest {
protected:
    GameModesManagerTest() { manager = GameModesManager::instance(); }

    // The old object must be gone before instance() is called, or the call would hand back the
    // living manager instead of one that reads the stored record.
    void Reload() {
        Engine::DestroyImmediate(manager->Object());
        manager = GameModesManager::instance();
    }

    // Uses up the fixed list, so that the next deal is the first weighted one.
    void DealFixedPairs() {
        for (size_t deal = 0; deal < GameModesManager::firstOptions.size(); ++deal) manager->GetNewOptions(true);
    }

    static std::string Stored() { return UserPrefs::GetString(GameModesManager::storageKey); }

    Engine::Ref<GameModesManager> manager;
};

TEST_F(GameModesManagerTest, AFreshRecordIsStoredAtOnceInItsMemberOrder) {
    EXPECT_EQ(manager->Object().Name(), "GameModesManager");
    EXPECT_EQ(manager->GetLastOptions(), Options(none, none));
    // The text is compared whole, so the order of the members matters as well as their values. The
    // three lists run in parallel: the mode at an index has its weight and its views at the same
    // index. The super bonus comes first with -1, while the others begin at 2.
    EXPECT_EQ(Stored(), R"({"lastOption1":0,"lastOption2":0,"lastSelectedOption":0,"lastSelectedOptionPlayed":false,)"
                        R"("totalViews":0,"modes":[1,2,3,4,5,6],"weights":[-1,2,2,2,2,2],"views":[0,0,0,0,0,0]})");
    manager->GetNewOptions(true);
    EXPECT_THAT(manager->sortedModes(),
                testing::ElementsAre(Challenge, Race, BananaFrenzy, PortalRun, Football, SuperBonus));
}

TEST_F(GameModesManagerTest, TheFirstNineDealsAreTheFixedPairsInOrder) {
    for (const Options& expected : GameModesManager::firstOptions) {
        EXPECT_TRUE(manager->NextIsHardcodedOptions());
        // Passing false doesn't change the fixed pairs: the super bonus is among them and has been
        // seen twice by the end.
        EXPECT_EQ(manager->GetNewOptions(false), expected);
        EXPECT_EQ(manager->GetLastOptions(), expected);
    }
    EXPECT_FALSE(manager->NextIsHardcodedOptions());
    EXPECT_EQ(manager->GetTotalViews(), 9);
    EXPECT_EQ(manager->GetViews(Challenge), 4);
    EXPECT_EQ(manager->GetViews(SuperBonus), 2);
}

// The index counts from zero, so deal 10 is the eleventh. From there the super bonus is due at 10,
// 15, 20 and so on up to 195, which makes 38 times. The deals are random, so the rules are checked
// over many of them, and an ASSERT stops at the first pair that breaks one.
TEST_F(GameModesManagerTest, WeightedDealsNeverLeadWithTheSuperBonusAndForceItEveryFifthFromTheEleventh) {
    DealFixedPairs();
    int superBonusShown = 0;
    for (int deal = 9; deal < 200; ++deal) {
        const Options before = manager->GetLastOptions();
        const Options options = manager->GetNewOptions(true);
        ASSERT_NE(options.first, options.second);
        ASSERT_NE(options.first, none);
        const bool forced = deal >= 10 && deal % 5 == 0;
        const bool hasSuperBonus = options.first == SuperBonus || options.second == SuperBonus;
        ASSERT_EQ(hasSuperBonus, forced) << "deal " << deal + 1;
        superBonusShown += hasSuperBonus ? 1 : 0;
        // The card that is not the lead is new to the player.
        if (!forced) {
            // If the first card was in the pair before, the second has to be the new one;
            // otherwise the first is. After Race and Challenge, a deal of Challenge and Football
            // makes Football the fresh card.
            const GameMode fresh =
                options.first == before.first || options.first == before.second ? options.second : options.first;
            ASSERT_NE(fresh, before.first);
            ASSERT_NE(fresh, before.second);
        }
    }
    EXPECT_GT(superBonusShown, 30);

    // Fifty more deals pass ten places where the super bonus would be forced, and false keeps it
    // out of them.
    Reload();
    for (int deal = 0; deal < 50; ++deal) {
        const Options options = manager->GetNewOptions(false);
        ASSERT_NE(options.first, SuperBonus);
        ASSERT_NE(options.second, SuperBonus);
    }
}

// Weights stay between 0 and 5. Picking Race raises it from 2 to 3 and drops Challenge from 2 to
// 0. Skipping then takes one from Race, while Challenge is already at the bottom. Five more picks
// would bring Race to 7, but it stops at 5.
TEST_F(GameModesManagerTest, PicksAndSkipsMoveTheWeightsWithinTheirBounds) {
    manager->GetNewOptions(true);  // Race, Challenge
    manager->OnSelectOption(Race);
    EXPECT_EQ(manager->GetWeight(Race), 3);
    EXPECT_EQ(manager->GetWeight(Challenge), 0);
    EXPECT_EQ(manager->GetLastSelectedOption(), Race);

    manager->OnSkipOptions();
    EXPECT_EQ(manager->GetWeight(Race), 2);
    EXPECT_EQ(manager->GetWeight(Challenge), 0);
    EXPECT_EQ(manager->GetLastSelectedOption(), none);

    for (int pick = 0; pick < 5; ++pick) manager->OnSelectOption(Race);
    EXPECT_EQ(manager->GetWeight(Race), 5);

    manager->GetNewOptions(true);  // Challenge, SuperBonus
    const int challenge = manager->GetWeight(Challenge);
    // The super bonus keeps its -1 whether it is picked or skipped, as it is dealt by count and
    // not by weight.
    manager->OnSelectOption(SuperBonus);
    EXPECT_EQ(manager->GetWeight(Challenge), challenge);
    EXPECT_EQ(manager->GetWeight(SuperBonus), -1);
    EXPECT_EQ(manager->GetLastSelectedOption(), SuperBonus);
    manager->OnSkipOptions();
    EXPECT_EQ(manager->GetWeight(SuperBonus), -1);

    // Neither of the pair: nothing changes, nothing is recorded.
    const std::string before = Stored();
    manager->OnSelectOption(Football);
    manager->OnSelectOption(none);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(manager->GetLastSelectedOption(), none);
}

TEST_F(GameModesManagerTest, APlayIsMarkedOnlyForThePickAndANewDealClearsIt) {
    manager->GetNewOptions(true);
    manager->OnSelectOption(Challenge);
    manager->OnPlayedOption(Race);
    EXPECT_FALSE(manager->IsLastSelectedOptionPlayed());
    const std::string before = Stored();
    manager->OnPlayedOption(Challenge);
    EXPECT_TRUE(manager->IsLastSelectedOptionPlayed());
    EXPECT_EQ(Stored(), before) << "a play is stored with the next save";

    // The pick was stored but the play was not, so the new manager still knows Challenge as the
    // choice and can have it marked as played again.
    Reload();
    EXPECT_FALSE(manager->IsLastSelectedOptionPlayed());
    manager->OnPlayedOption(Challenge);
    manager->GetNewOptions(true);
    EXPECT_EQ(manager->GetLastSelectedOption(), none);
    EXPECT_FALSE(manager->IsLastSelectedOptionPlayed());
}

TEST_F(GameModesManagerTest, APairDealtIsOnTheDiskByTheEndOfItsFrameSoAKillDealsNoOther) {
    // The tenth deal is random, so a pair that was lost would most likely come back different. The
    // fixed pairs could not show that, as they would be dealt the same again.
    DealFixedPairs();
    RunFrames(1);
    const Options dealt = manager->GetNewOptions(true);
    RunFrames(1);
    // What a kill from here on leaves: the file as it stands, read by a game that starts on it.
    const std::string onDisk = ReadDataFile("settings.json");
    // The text is written back while the game is closed, so that the start reads what was on the
    // disk at the kill and not what an orderly quit stored. The manager has to be fetched again,
    // since the old one belonged to the run that ended.
    Restart([&] { WriteDataFile("settings.json", onDisk); });
    manager = GameModesManager::instance();
    EXPECT_EQ(manager->GetLastOptions(), dealt);
    EXPECT_EQ(manager->GetTotalViews(), 10);
}

TEST_F(GameModesManagerTest, LoadingKeepsWhatTheStoredListsShareAndDefaultsTheRest) {
    struct Case {
        const char* stored;
        std::array<int, 6> weights;  // SuperBonus .. Football
        int totalViews;
        Options last;
    };
    // In the stored lists 1 is SuperBonus, 2 Challenge, 3 Race and 6 Football. The first case
    // therefore gives Race 5 and Challenge 0, and its third mode keeps the default for want of a
    // weight. In the second, 0 and 9 are passed over, the super bonus stays at -1, a weight of 9
    // is cut to 5 and one of -3 is raised to 0.
    const Case cases[] = {
        // The lists of unequal length: only the first two indices are read.
        {R"({"totalViews":12,"lastOption1":2,"lastOption2":3,"modes":[3,2,4],"weights":[5,0],"views":[1,1,1,1]})",
         {-1, 0, 5, 2, 2, 2},
         12,
         {Challenge, Race}},
        // Modes that don't exist, weights out of bounds, a super bonus with a weight.
        {R"({"modes":[0,9,1,6,5],"weights":[4,4,3,9,-3],"views":[0,0,0,0,0]})", {-1, 2, 2, 2, 0, 5}, 0, {none, none}},
        // Options that name no mode, a negative count; no lists at all.
        {R"({"lastOption1":17,"lastOption2":-2,"totalViews":-4})", {-1, 2, 2, 2, 2, 2}, 0, {none, none}},
        // Half a pair, which would deal "none": no pair at all.
        {R"({"lastOption1":9,"lastOption2":3,"totalViews":12})", {-1, 2, 2, 2, 2, 2}, 12, {none, none}},
        {R"({"lastOption1":0,"lastOption2":3,"totalViews":12})", {-1, 2, 2, 2, 2, 2}, 12, {none, none}},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.stored);
        // The text is planted while the previous manager still lives, so this relies on its
        // destruction not storing its own record over it.
        UserPrefs::SetString(GameModesManager::storageKey, entry.stored);
        Reload();
        for (size_t index = 0; index < entry.weights.size(); ++index)
            EXPECT_EQ(manager->GetWeight(GameModesManager::allModes[index]), entry.weights[index]);
        EXPECT_EQ(manager->GetTotalViews(), entry.totalViews);
        EXPECT_EQ(manager->GetLastOptions(), entry.last);
        // Whatever was repaired, the next deal must still offer two real modes.
        const Options dealt = manager->GetNewOptions(true);
        EXPECT_NE(dealt.first, none);
        EXPECT_NE(dealt.second, none);
    }

    EXPECT_TRUE(TookWarning(R"("GAMEMODES_DATA" has a field that can't be used, lastOption1: the number is out)"));
    EXPECT_TRUE(TookWarning(R"("GAMEMODES_DATA" holds no whole pair of modes dealt)"));

    UserPrefs::SetString(GameModesManager::storageKey, "{not json");
    Reload();
    EXPECT_TRUE(TookWarning("GAMEMODES_DATA"));
    EXPECT_EQ(manager->GetWeight(Race), 2);
}

TEST_F(GameModesManagerTest, OneInstanceServesTheWholeRun) {
    const Engine::Ref<Engine::SceneObject> other = Engine::SceneObject::Create("Another");
    other->AddComponent<GameModesManager>();
    RunFrames(1);
    // The Ref turns false once its object is destroyed, so this shows that the second manager took
    // its whole scene object with it. The first stays in place.
    EXPECT_FALSE(other);
    EXPECT_EQ(GameModesManager::instance().Get(), manager.Get());
}

}  // namespace
