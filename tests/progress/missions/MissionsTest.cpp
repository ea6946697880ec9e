/*
 * Checks single missions, the daily and pro sets that MissionsManager deals, and the record that
 * carries them over a restart. Missions are driven through GameEvents, and an active one adds to
 * its progress when an event of its kind arrives. Days pass by moving the engine's clock, which
 * decides when a new daily set is due. To test storage, a test edits the JSON under
 * MissionsData::storageKey and calls Reload, so that a new manager has to rebuild its sets from
 * it.
 */
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/GameEvents.h"
#include "progress/missions/MissionsManager.h"
#include "support/EngineTest.h"

namespace {

using namespace Vessa;
using Engine::Json;
using testing::ElementsAre;

class MissionsTest : public EngineTest {
protected:
    MissionsTest() { manager = MissionsManager::Create(); }

    // The old manager is destroyed at once, before the new one is made, so the two never exist
    // side by side. What the new one knows comes from the stored record.
    void Reload() {
        Engine::DestroyImmediate(manager->Object());
        manager = MissionsManager::Create();
    }

    // Reduces a set to its kinds and whole-number goals in their order, which is what the tests
    // compare.
    static std::vector<std::pair<MissionType, int>> Kinds(const MissionsManager::Set& set) {
        std::vector<std::pair<MissionType, int>> kinds;
        for (const auto& mission : set) kinds.emplace_back(mission->missionType, mission->IntGoal());
        return kinds;
    }

    static void CompleteAll(const MissionsManager::Set& set) {
        for (const auto& mission : set) mission->ForceComplete();
    }

    // Moves the engine's clock, so that a day passes without waiting.
    static void PassDays(double days) { Engine::Clock::Advance(Engine::TimeSpan::FromDays(days)); }

    Engine::Ref<MissionsManager> manager;
};

TEST_F(MissionsTest, ProgressCountsAboveTheThresholdAndCompletesOnce) {
    auto mission = Mission::Create(MissionType::PickupCoins, 10.0f);
    int progressed = 0;
    int completed = 0;
    // The two events are static, so the counters hear of any mission's progress and not just of
    // this one's.
    Mission::OnMissionProgressed.Add(*this, [&](Mission&) { ++progressed; });
    Mission::OnMissionCompleted.Add(*this, [&](Mission&) { ++completed; });

    // An amount this small is ignored altogether, and no event is fired for it.
    mission->AddProgress(0.00005f);
    EXPECT_EQ(progressed, 0);
    mission->AddProgress(9.9f);
    EXPECT_FALSE(mission->IsCompleted());
    // The sum is about 9.995, just short of 10, yet it completes the mission: the goal is met
    // within a small tolerance, so float rounding can't leave a mission stuck.
    mission->AddProgress(0.095f);
    EXPECT_TRUE(mission->IsCompleted());
    EXPECT_EQ(mission->GetDescription(), "10 / 10");
    mission->ForceComplete();
    // The three are the two larger amounts and the ForceComplete. Completion was already
    // announced, so forcing it again does not fire a second time.
    EXPECT_EQ(progressed, 3);
    EXPECT_EQ(completed, 1);

    // A goal of zero would be met at once, so such a mission is never completed by progress.
    auto noGoal = Mission::Create(MissionType::PickupCoins, 0.0f);
    noGoal->AddProgress(5.0f);
    EXPECT_FALSE(noGoal->IsCompleted());
}

TEST_F(MissionsTest, KindsCountTheirOwnEventsOnlyWhileActive) {
    auto coins = Mission::Create(MissionType::PickupCoins, 50.0f);
    auto clean = Mission::Create(MissionType::FinishNormalLevelsNoFalling, 3.0f);
    auto bananas = Mission::Create(MissionType::WinBananas, 60.0f);
    auto countdown = Mission::Create(MissionType::Countdown, 7.0f);
    // Fired before the missions are made active, so the coin must not count.
    GameEvents::Fire_OnCoinReached(GameType::Normal);
    EXPECT_EQ(coins->progress, 0.0f);

    for (const auto& mission : {coins, clean, bananas, countdown}) mission->SetActive(true);
    // The coin counts although it was picked up in a bonus portal. The fall below comes from a
    // challenge and does not spoil the normal level, which is why the first finish counts as clean
    // and the second, after a normal fall, does not.
    GameEvents::Fire_OnCoinReached(GameType::BonusPortal);
    GameEvents::Fire_OnLevelStart(GameType::Normal);
    GameEvents::Fire_OnFall(GameType::Challenge);
    GameEvents::Fire_OnLevelFinish(GameType::Normal);
    GameEvents::Fire_OnLevelStart(GameType::Normal);
    GameEvents::Fire_OnFall(GameType::Normal);
    GameEvents::Fire_OnLevelFinish(GameType::Normal);
    // Bananas must be won in a single game: 59 falls short of 60 and leaves no progress behind,
    // while the later 60 completes the mission by itself.
    GameEvents::Fire_OnBananaFinish(59);
    GameEvents::Fire_OnCountdownFinish(30.0f);
    EXPECT_EQ(coins->progress, 1.0f);
    EXPECT_EQ(clean->progress, 1.0f);
    EXPECT_EQ(bananas->progress, 0.0f);
    EXPECT_EQ(countdown->progress, 1.0f);
    GameEvents::Fire_OnBananaFinish(60);
    EXPECT_TRUE(bananas->IsCompleted());

    coins->SetActive(false);
    GameEvents::Fire_OnCoinReached(GameType::Normal);
    // An inactive mission keeps the progress it had.
    EXPECT_EQ(coins->progress, 1.0f);
}

TEST_F(MissionsTest, TitlesFollowTheGoal) {
    // A goal of 1 switches the title to the singular. For Countdown the goal is the number of
    // finishes, so the title names the 30 seconds and not the 3.
    const std::vector<std::tuple<MissionType, float, std::string>> cases{
        {MissionType::FinishRacesLevels, 2.0f, "FINISH TOURNAMENT RACES"},
        {MissionType::FinishRacesLevels, 1.0f, "FINISH A TOURNAMENT RACE"},
        {MissionType::SkipCheckpoints, 1.0f, "SKIP A CHECKPOINT"},
        {MissionType::WinBananas, 45.0f, "COLLECT 45 BANANAS IN ONE GAME"},
        {MissionType::Countdown, 3.0f, "FINISH LEVEL IN 30 SECONDS"},
    };
    for (const auto& [type, goal, title] : cases) EXPECT_EQ(Mission::Create(type, goal)->GetTitle(), title);
    EXPECT_EQ(Mission::GetMissionTypesList_DailyFree().size(), 11u);
    EXPECT_EQ(Mission::GetMissionTypesList_DailyMonetizable().size(), 4u);
    EXPECT_EQ(Mission::GetMissionTypesList_Pro().size(), 9u);
}

TEST_F(MissionsTest, SpawnpointsCountOnceAmongTheRecentOnes) {
    auto mission = Mission::Create(MissionType::ActivateSpawnpoints, 20.0f);
    mission->SetActive(true);
    std::vector<Engine::Ref<Engine::Collider>> colliders;
    // Twelve is one more than the mission remembers, so the first one has been forgotten by the
    // end of the loop.
    for (int index = 0; index < 12; ++index) {
        colliders.push_back(Build(R"({"BoxCollider": {}})").GetComponent<Engine::Collider>());
    }
    for (int index = 0; index < 12; ++index)
        GameEvents::Fire_OnSpawnpointReached(GameType::Normal, index, *colliders[index]);
    // The latest spawnpoint is still remembered, so reaching it again adds nothing and the
    // progress stays at 12.
    GameEvents::Fire_OnSpawnpointReached(GameType::Normal, 11, *colliders[11]);
    EXPECT_EQ(mission->IntProgress(), 12);
    // The first has dropped out of the eleven remembered.
    GameEvents::Fire_OnSpawnpointReached(GameType::Normal, 0, *colliders[0]);
    EXPECT_EQ(mission->IntProgress(), 13);
}

TEST_F(MissionsTest, ANewPlayerGetsTheOnboardingSetsInTurn) {
    // With no set dealt yet, one is due at once.
    EXPECT_TRUE(manager->NeedChangeMissionsDaily());
    manager->NewMissionsDaily(7, 0);
    using enum MissionType;
    EXPECT_THAT(
        Kinds(manager->GetMissionsDaily()),
        ElementsAre(std::pair{ActivateSpawnpoints, 10}, std::pair{PickupCoins, 50}, std::pair{FinishNormalLevels, 5}));
    EXPECT_EQ(manager->GetMissionsRewardsDaily().coins, 500);
    EXPECT_FALSE(manager->NeedChangeMissionsDaily());

    // A set left undone is replaced the next day by the next onboarding set.
    PassDays(1);
    ASSERT_TRUE(manager->NeedChangeMissionsDaily());
    // Kept in a variable of its own because the manager's set is replaced on the next line, and
    // the old missions are looked at afterwards to see that they were switched off.
    const auto first = manager->GetMissionsDaily();
    manager->NewMissionsDaily(7, 0);
    EXPECT_FALSE(first[0]->IsActive());
    EXPECT_THAT(Kinds(manager->GetMissionsDaily()),
                ElementsAre(std::pair{FinishNormalLevelsNoFalling, 1}, std::pair{ActivateSpawnpoints, 5},
                            std::pair{PickupKeys, 4}));

    // A completed set waits, however many days pass.
    CompleteAll(manager->GetMissionsDaily());
    PassDays(3);
    EXPECT_FALSE(manager->NeedChangeMissionsDaily());
    EXPECT_TRUE(manager->HaveJustCompletedMissionsDaily());
    // The finished set is first reported as just completed. The second question is asked after
    // this call, which records that the completion has been shown.
    manager->UpdateShownCompletedMissionsDaily();
    EXPECT_TRUE(manager->HaveFullCompletedMissionsDaily());
}

TEST_F(MissionsTest, CollectingDropsTheSetAndItsMissionsStopCounting) {
    manager->NewMissionsDaily(7, 0);
    // Holds on to the missions, since collecting empties the manager's own set.
    const auto set = manager->GetMissionsDaily();
    set[0]->ForceComplete();
    set[2]->ForceComplete();
    // The coin mission is still unfinished at this point. Collecting drops it with the others, and
    // the coin fired next must not reach it.
    manager->CompleteMissionsDaily();
    GameEvents::Fire_OnCoinReached(GameType::Normal);
    EXPECT_EQ(set[1]->progress, 0.0f);
    EXPECT_TRUE(manager->GetMissionsDaily().empty());
    EXPECT_EQ(manager->GetTotalCompletedMissionsDaily(), 1);
    // Nothing is due until the next day.
    EXPECT_FALSE(manager->NeedChangeMissionsDaily());
    PassDays(1);
    EXPECT_TRUE(manager->NeedChangeMissionsDaily());
}

TEST_F(MissionsTest, SetsAfterOnboardingNeverRepeatTheKindsTheyReplace) {
    // Deals and collects four sets on the same day to get past the onboarding sets, whose contents
    // are fixed and would hide the rule tested here.
    for (int collected = 0; collected < 4; ++collected) {
        manager->NewMissionsDaily(30, 0);
        manager->CompleteMissionsDaily();
    }
    PassDays(1);
    manager->NewMissionsDaily(30, 100000);
    const auto replaced = Kinds(manager->GetMissionsDaily());
    ASSERT_EQ(replaced.size(), 3u);
    // 101 is the number stored for ActivateSpawnpoints, as the record test below shows.
    EXPECT_GE(static_cast<int>(replaced[0].first), 101);
    PassDays(1);
    manager->NewMissionsDaily(30, 100000);
    // Compares each new kind with each replaced one, whatever their order in the sets.
    for (const auto& [type, goal] : Kinds(manager->GetMissionsDaily())) {
        for (const auto& [old, oldGoal] : replaced) EXPECT_NE(type, old);
    }
    const MissionsRewards reward = manager->GetMissionsRewardsDaily();
    EXPECT_EQ(reward.coins % 10, 0);
    EXPECT_GE(reward.coins, 2000);
    EXPECT_LE(reward.coins, 4000);
}

TEST_F(MissionsTest, ProSetsHoldThreeDifferentModesAndTheGeneratorGoesOn) {
    // A copy of the shared generator, taken before the set is dealt. If both then give the same
    // next number, dealing the set has left the shared sequence where it was.
    Engine::RandomGenerator before = Engine::Random::Shared();
    manager->NewMissionsPro(20, 0);
    EXPECT_EQ(Engine::Random::Shared().Next(), before.Next());
    const auto kinds = Kinds(manager->GetMissionsPro());
    ASSERT_EQ(kinds.size(), 3u);
    EXPECT_NE(kinds[0].first, kinds[1].first);
    EXPECT_NE(kinds[1].first, kinds[2].first);
    EXPECT_NE(kinds[0].first, kinds[2].first);
    for (const auto& mission : manager->GetMissionsPro()) {
        EXPECT_FALSE(mission->stateGameType.empty());
        // Unlike the daily missions, which are active once dealt, the pro missions start switched
        // off.
        EXPECT_FALSE(mission->IsActive());
    }
    // The tickets are taken from the reward itself, so this line pins the other two values and
    // leaves the tickets open.
    EXPECT_EQ(manager->GetMissionsRewardsPro(), MissionsRewards(1000, manager->GetMissionsRewardsPro().tickets, 1));
    // The total goes up when the set is dealt, as none of its missions has been finished here.
    EXPECT_EQ(manager->GetTotalCompletedMissionsPro(), 1);
}

TEST_F(MissionsTest, TheRecordSurvivesARestartInItsOrderOfKeys) {
    manager->NewMissionsDaily(7, 0);
    manager->GetMissionsDaily()[1]->AddProgress(3.0f);
    manager->NewMissionsPro(20, 0);
    const Json stored = Json::Parse(UserPrefs::GetString(MissionsData::storageKey));
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.Members()) keys.push_back(key);
    EXPECT_THAT(keys,
                ElementsAre("missionsDaily", "missionsPro", "shownCompletedMissionsDaily", "shownCompletedMissionsPro",
                            "lastDailyYear", "lastDailyMonth", "lastDailyDay", "rewardsDaily", "rewardsPro",
                            "totalShownDaily", "totalCompletedDaily", "totalCompletedPro"));
    // The kind is stored as its number and the amounts as floats, so changing the number of a
    // MissionType would change the meaning of stored records.
    EXPECT_EQ(stored["missionsDaily"].At(0).Dump(),
              R"({"missionType":101,"goal":10.0,"progress":0.0,"completeEventFired":false})");

    Reload();
    EXPECT_EQ(manager->GetMissionsDaily()[1]->IntProgress(), 3);
    // Being active is not part of the stored mission, so the manager has to switch it on again
    // after loading. The coin that follows proves it by raising 3 to 4.
    EXPECT_TRUE(manager->GetMissionsDaily()[1]->IsActive());
    GameEvents::Fire_OnCoinReached(GameType::Normal);
    EXPECT_EQ(manager->GetMissionsDaily()[1]->IntProgress(), 4);
    EXPECT_EQ(manager->GetMissionsPro().size(), 3u);
}

TEST_F(MissionsTest, AStoredSetThatCannotBeRebuiltIsDroppedAlone) {
    manager->NewMissionsDaily(7, 0);
    manager->NewMissionsPro(20, 0);
    // Changes the stored JSON, writes it back and reloads. Each call builds on what is stored at
    // that moment, so the second damage comes on top of the first.
    const auto damage = [&](auto change) {
        Json stored = Json::Parse(UserPrefs::GetString(MissionsData::storageKey));
        change(stored);
        UserPrefs::SetString(MissionsData::storageKey, stored.Dump());
        Reload();
    };
    // A mission of a kind that no class has.
    damage([](Json& stored) {
        // Works on copies and puts a new list into the record at the end, as changing a copy does
        // not reach the stored object.
        Json daily = stored["missionsDaily"];
        Json first = daily.At(0);
        first.Set("missionType", 150);
        stored.Set("missionsDaily", Json::Array({first, daily.At(1), daily.At(2)}));
    });
    EXPECT_TRUE(TookWarning("which no mission has"));
    EXPECT_TRUE(manager->GetMissionsDaily().empty());
    // The reward goes with the dropped set, while the pro set and its total are untouched.
    EXPECT_EQ(manager->GetMissionsRewardsDaily(), MissionsRewards{});
    EXPECT_EQ(manager->GetMissionsPro().size(), 3u);
    EXPECT_EQ(manager->GetTotalCompletedMissionsPro(), 1);

    // A pro set of two.
    damage([](Json& stored) {
        Json pro = stored["missionsPro"];
        // A pro set holds three missions, so one with two is dropped whole. The total is a field
        // of its own and stays at 1.
        stored.Set("missionsPro", Json::Array({pro.At(0), pro.At(1)}));
    });
    EXPECT_TRUE(TookWarning("no sound pro set"));
    EXPECT_TRUE(manager->GetMissionsPro().empty());
    EXPECT_EQ(manager->GetTotalCompletedMissionsPro(), 1);
}

TEST_F(MissionsTest, AStoredFieldThatCannotBeUsedIsNamedAndFallsBackAlone) {
    manager->NewMissionsDaily(7, 0);
    manager->NewMissionsPro(20, 0);
    const std::string sound = UserPrefs::GetString(MissionsData::storageKey);
    // One empty value in place of a list, one negative count, and one number too large for a
    // 32-bit signed integer.
    const struct {
        std::string_view field;
        Json value;
    } cases[]{{"missionsDaily", Json()}, {"totalCompletedPro", -5}, {"totalShownDaily", 4'000'000'000LL}};
    for (const auto& [field, value] : cases) {
        SCOPED_TRACE(field);
        // Each round starts from the sound text, so the damage of the round before does not
        // linger.
        UserPrefs::SetString(MissionsData::storageKey, Json::Parse(sound).Set(field, value).Dump());
        Reload();
        EXPECT_TRUE(TookWarning(fmt::format(R"("MISSIONS_DATA" has a field that can't be used, {}:)", field)));
        EXPECT_FALSE(UserPrefs::HasKey("MISSIONS_DATA.unread"));
        EXPECT_EQ(manager->GetMissionsPro().size(), 3u);
        // The total is 1 from the pro set dealt above, and becomes 0 just when its own field is
        // the bad one.
        EXPECT_EQ(manager->GetTotalCompletedMissionsPro(), field == "totalCompletedPro" ? 0 : 1);
    }
    // A day that can't be used leaves today's set running: it is not dealt anew with what was done of it.
    UserPrefs::SetString(MissionsData::storageKey, Json::Parse(sound).Set("lastDailyDay", -1).Dump());
    Reload();
    EXPECT_TRUE(TookWarning(R"("MISSIONS_DATA" has a field that can't be used, lastDailyDay:)"));
    EXPECT_EQ(manager->GetMissionsDaily().size(), 3u);
    EXPECT_FALSE(manager->NeedChangeMissionsDaily());
}

}  // namespace
