/*
 * Checks the economy's numbers on a fresh save: level mapping, prices, limits, prizes, and how
 * trips and seasons are joined and paid. The level and look rules are free functions and need no
 * fixture, while the other tests share the fixture's economy, worlds collection and inventory.
 * Several tests write inventory fields directly to reach a state, then return to the economy's own
 * calls. Load reads the state anew from the settings store, so what still holds after it had been
 * saved. A fresh save starts with 10 coins, which the expected sums include.
 */
#include <set>

#include "engine/core/Random.h"
#include "progress/EconomyFixture.h"
#include "progress/GameEvents.h"
#include "progress/economy/LevelSettingsData.h"
#include "progress/economy/Skins.h"
#include "progress/seasons/SeasonDetails.h"
#include "services/publisher/HalcynController.h"

namespace {

using namespace Vessa;
using namespace Vessa::EconomySettings;
using testing::ElementsAre;
using Ball = VessaSphereModels;
using EconomyTest = EconomyFixture;

// Fields other than these two keep their defaults, so a test that depends on another one has to
// set it on the result.
SeasonDetails Season(SeasonID id, Ball prize) {
    SeasonDetails details;
    details.seasonID = id;
    details.prizeSphereModel = prize;
    return details;
}

// 140 still stands for itself, and -5 becomes 1. Beyond 140, consecutive regular ids take authored
// levels 36 apart: 141, 142 and 143 give 33, 69 and 105. The block is 108 ids long, so 249 begins
// the next one and gives 33 again. The bonus id 144 stays 144.
TEST(EconomySettingsTest, EachBlockAboveTheAuthoredLevelsReplaysEveryRegularOneOnce) {
    // The first element spells out std::pair because the list's element type is deduced from it;
    // the bare braces after it convert to that type.
    for (const auto& [id, actual] : {std::pair{-5, 1},
                                     {140, 140},
                                     {141, 33},
                                     {142, 69},
                                     {143, 105},
                                     {144, 144},
                                     {149, 35},
                                     {153, 37},
                                     {247, 139},
                                     {249, 33}}) {
        EXPECT_EQ(GetActualLevelID(id), actual) << id;
    }
    // The set folds repeats together, so a level replayed twice in place of another would leave it
    // with fewer than 81.
    std::set<int> replayed;
    for (int id = 141; id <= 248; ++id) {
        EXPECT_EQ(GetActualLevelIDRepeats(id), 1);
        EXPECT_EQ(IsBonusLevel(GetActualLevelID(id)), IsBonusLevel(id));
        if (!IsBonusLevel(id)) replayed.insert(GetActualLevelID(id));
    }
    EXPECT_EQ(replayed.size(), 81U);
    EXPECT_EQ(GetActualLevelIDRepeats(140), 0);
    EXPECT_EQ(GetActualLevelIDRepeats(249), 2);
    EXPECT_TRUE(IsHardLevel(149));
}

// The matching ids lie three, three and then two apart, so the answer can't be worked out from the
// parity of the id.
TEST(EconomySettingsTest, BonusPortalsAlternateAcrossTheBonusLevels) {
    std::vector<int> odd;
    for (int id = 0; id <= 19; ++id) {
        if (IsOddBonusPortal(id)) odd.push_back(id);
    }
    EXPECT_THAT(odd, ElementsAre(11, 14, 17, 19));
}

TEST(EconomySettingsTest, LooksFollowFixedOrdersAndLeaveTheGeneratorAlone) {
    // This is a copy of the shared generator, not a reference. If a look drew from the shared one,
    // the two would be at different points and their next numbers would differ at the end.
    Engine::RandomGenerator before = Engine::Random::Shared();
    EXPECT_THAT((std::set{GetSkinBox(0), GetSkinBox(1), GetSkinBox(2)}),
                ElementsAre(SkinsBox::Case, SkinsBox::Cardbox, SkinsBox::Safebox));
    EXPECT_EQ(GetSkinPropeller(23 + 1), SkinsPropeller::TreeLog);
    EXPECT_EQ(GetRealisticEnvironment(0), 20);
    std::set<int> environments;
    for (int visit = 0; visit < 44; ++visit) environments.insert(GetRealisticEnvironment(visit));
    EXPECT_THAT(environments, ElementsAre(11, 12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_EQ(Engine::Random::Shared().Next(), before.Next());
}

// The limits are in milliseconds and inclusive: 21'000 still earns three stars, and one
// millisecond more earns two. A time of 0 earns none, although it lies below the three-star limit.
TEST_F(EconomyTest, StarTimesAreSecondsInTheFileAndCountUpToTheirLimit) {
    const LevelSettings& level = *GetLevelSettings(1);
    EXPECT_EQ(level.GetTimeForStars(3), 21'000);
    EXPECT_EQ(level.GetStarsCountForTime(21'000), 3);
    EXPECT_EQ(level.GetStarsCountForTime(21'001), 2);
    EXPECT_EQ(level.GetStarsCountForTime(level.GetTimeForStars(0) + 1), 0);
    EXPECT_EQ(level.GetStarsCountForTime(0), 0);
}

// Spends are recorded with 1000 added, so that one list keeps both events apart and in order. The
// second argument of AddTickets is a limit: 15 + 5 stops at 17 and reports 2. With a limit of 15
// the report is 15 - 17 = -2, yet 17 tickets can still be spent afterwards.
TEST_F(EconomyTest, CurrenciesKeepTheirLimitsAndReportWhatChanged) {
    std::vector<int> tickets;
    GameEvents::OnTicketsEarned.Add(*this, [&](int amount) { tickets.push_back(amount); });
    GameEvents::OnTicketsSpent.Add(*this, [&](int amount) { tickets.push_back(1000 + amount); });
    economy.AddTickets(15);
    economy.AddTickets(5, 17);
    economy.AddTickets(5, 15);
    EXPECT_FALSE(economy.ConsumeTickets(18));
    EXPECT_TRUE(economy.ConsumeTickets(17));
    EXPECT_THAT(tickets, ElementsAre(15, 2, -2, 1017));

    // Three keys fit and the fourth is refused. One ConsumeKeys takes the whole set, which is why
    // the second finds nothing.
    for (const bool added : {true, true, true, false}) EXPECT_EQ(economy.AddKey(), added);
    EXPECT_TRUE(economy.ConsumeKeys());
    EXPECT_FALSE(economy.ConsumeKeys());

    EXPECT_FALSE(economy.SpendCoins(11));
    EXPECT_FALSE(economy.SpendCoins(-1));
    // The 10 coins already held would overflow an int here, so the sum has to stop at INT_MAX.
    // Adding INT_MIN to that gives -1, which is raised to 0.
    economy.AddCoins(INT_MAX);
    EXPECT_EQ(economy.GetCoins(), INT_MAX);
    economy.Debug_AddCoins(INT_MIN);
    EXPECT_EQ(economy.GetCoins(), 0);

    // Even with a stored capacity of 0, adding nine lives ends at five.
    Inventory().livesCapacity = Inventory().lives = 0;
    EXPECT_FALSE(economy.ConsumeLife());
    economy.AddLives(9);
    EXPECT_EQ(economy.GetLives(), 5);
}

// Each level gets as many falls as its number, so the window shows which levels it holds. The
// bonus levels 4 and 8 are left out and level 1 has been pushed out. The average stays -1 until
// five regular levels are done, which is first so at level 7; at the end it is 23 / 5 = 4.6,
// rounded to 5.
TEST_F(EconomyTest, TheFallsWindowHoldsTheLastFiveRegularLevels) {
    for (int level = 1; level <= 8; ++level) {
        EXPECT_EQ(economy.GetLastLevelsAverageFalls() == -1, level <= 6) << level;
        for (int fall = 0; fall < level; ++fall) economy.AddLastUnlockedLevel_Falls();
        economy.ProgressLevel();
    }
    EXPECT_THAT(Inventory().lastLevelsFalls, ElementsAre(2, 3, 5, 6, 7));
    EXPECT_EQ(economy.GetLastLevelsAverageFalls(), 5);
}

// Four seconds pass in total, one of them paused, so the clock reads about three. The tolerance
// allows for time that advances in frames.
TEST_F(EconomyTest, TheRunClockStandsStillInAPause) {
    std::vector<bool> pauses;
    economy.StartRun();
    RunSeconds(2.0f);
    for (const bool paused : {true, false}) {
        economy.PauseRun(paused, {*this, [&](bool state) { pauses.push_back(state); }});
        RunSeconds(1.0f);
    }
    EXPECT_THAT(pauses, ElementsAre(true, false));
    EXPECT_NEAR(economy.GetRunTimeInSeconds(), 3.0f, 0.05f);
}

TEST_F(EconomyTest, TheReelsWrapAroundTheirTable) {
    Inventory().slotsSpins = 13;
    EXPECT_THAT(economy.GetSlotsPrize(),
                ElementsAre(SlotsPrize::CoinsFew, SlotsPrize::TicketsFew, SlotsPrize::CoinsMany));
}

TEST_F(EconomyTest, BuyingABallNeedsItsPriceAndIsSaved) {
    EXPECT_FALSE(economy.AquireSphere(Ball::Ball8, economy.GetSpherePrice(Ball::Ball8)));
    EXPECT_FALSE(economy.SelectSphere(Ball::Ball8));
    // With the starting 10 this makes 200, and the ball costs 100.
    economy.AddCoins(190);
    EXPECT_TRUE(economy.AquireSphere(Ball::Ball8, economy.GetSpherePrice(Ball::Ball8)));
    // The remaining 100 coins would cover this price, so the refusal comes from the ball being
    // owned already.
    EXPECT_FALSE(economy.AquireSphere(Ball::Ball8, 100));
    Load();
    EXPECT_EQ(economy.GetCoins(), 100);
    EXPECT_EQ(economy.GetAllInventoryValue(true), 200);
    EXPECT_EQ(economy.GetUserHighestPricedSphere(), Ball::Ball8);

    for (const auto& [ball, discount] : {std::pair{Ball::OldBall, 0},
                                         {Ball::Ball8, 100},
                                         {Ball::Apple, 125},
                                         {Ball::Puffer, 700},
                                         {Ball::Cop, 8800},
                                         {Ball::Bling, 0}}) {
        EXPECT_EQ(economy.GetSpherePriceMaxDiscount(ball), discount);
    }
}

TEST_F(EconomyTest, WorldPrizesJoinTheCollectionAndStrayBallsLeaveIt) {
    Inventory().spheres.push_back(Ball::Penguin);
    Inventory().selectedSphere = Ball::Penguin;
    // Both iterators must belong to one container, so this relies on GetSpheresProgression
    // returning a reference to a list that stays put between the two calls.
    const auto tail = [&] {
        return std::vector(economy.GetSpheresProgression().begin() + 49, economy.GetSpheresProgression().end());
    };
    EXPECT_THAT(tail(), ElementsAre(Ball::W_Sphere_City, Ball::RoadTrip, Ball::RingsMaster));
    EXPECT_THAT(economy.GetAllUsersSpheres(), ElementsAre(Ball::Tarvik));
    EXPECT_EQ(economy.GetSelectedSphere(), Ball::Tarvik);

    // Load handed this same collection to the economy, so the claims count without another Load.
    // The next world's ball enters the progression once the first is owned.
    for (int milestone = 0; milestone < 3; ++milestone) worlds->ClaimPrize();
    EXPECT_TRUE(economy.HasSphere(Ball::W_Sphere_City));
    EXPECT_THAT(tail(), ElementsAre(Ball::W_Sphere_City, Ball::W_Sphere_Blocks, Ball::RoadTrip, Ball::RingsMaster));

    Inventory().selectedSphere = static_cast<Ball>(99);
    EXPECT_EQ(economy.GetSelectedSphere(), Ball::Tarvik);
    EXPECT_TRUE(TookError("undefined sphere model: 99"));
}

TEST_F(EconomyTest, PaidPlaysGetDearerUntilTheDailyTrialRunsOut) {
    // This first call starts the daily trial that the plays below count towards; the one after the
    // day has passed starts the second.
    economy.TryResetGMTokens();
    for (const int price : {50, 100, 200, 400, 800, 800}) {
        EXPECT_EQ(economy.GetGMCoinPrice(GameMode::Race), price);
        economy.AddGMPaidPlay(GameMode::Race);
    }
    // The price doubles from 50 and stops at 800, separately for each mode, so the plays of Race
    // leave Challenge at its first price.
    EXPECT_EQ(economy.GetGMCoinPrice(GameMode::Challenge), 50);
    economy.AddGMTokens(7999);
    EXPECT_TRUE(economy.CanCompleteCurrentGMMilestone());
    economy.CompleteGMMilestone();
    EXPECT_FALSE(economy.CanCompleteCurrentGMMilestone());

    // At exactly 24 hours the trial still stands; the further 0.01 hours, 36 seconds, end it.
    // Tokens and prices then start over, while the totals of trials and milestones go on.
    PassHours(24);
    economy.TryResetGMTokens();
    EXPECT_EQ(economy.GetGMTokens(), 7999);
    PassHours(0.01);
    economy.TryResetGMTokens();
    EXPECT_EQ(economy.GetGMTokens(), 0);
    EXPECT_EQ(economy.GetGMCoinPrice(GameMode::Race), 50);
    EXPECT_EQ(economy.GetTotalGMDailyTrialsStarted(), 2);
    EXPECT_EQ(economy.GetTotalGMMilestonesCompletedEver(), 1);
}

// A trip that the remote names beyond the last that ships does not run: none can be joined, and one joined before
// is not attended.
TEST_F(EconomyTest, ARoadTripIsJoinedOnceAndPaysItsRestWhenItEnds) {
    Build(R"({"HalcynController": {}})");
    Inventory().lastUnlockedLevel = 6;
    HalcynController::DebugSetConfigValue("WeekendEvent", EconomySettings::roadTripsCount + 1);
    EXPECT_FALSE(economy.RoadTrip_JoinUser());
    Inventory().SetRoadTrip(EconomySettings::roadTripsCount + 1);
    EXPECT_FALSE(economy.RoadTrip_UserAttending());
    // Clears the trip set by hand above, so that the joins below start from none.
    economy.RoadTrip_ResetProgress();

    HalcynController::DebugSetConfigValue("WeekendEvent", EconomySettings::roadTripsCount);
    // Level 5 is one short of what joining takes; ProgressLevel then unlocks the sixth.
    Inventory().lastUnlockedLevel = 5;
    EXPECT_FALSE(economy.RoadTrip_JoinUser());
    economy.ProgressLevel();
    EXPECT_TRUE(economy.RoadTrip_JoinUser());
    EXPECT_FALSE(economy.RoadTrip_JoinUser());
    economy.RoadTrip_AddCollectItems(11);
    EXPECT_FALSE(economy.RoadTrip_HasUncollectedEndRewards());

    // A value of 0 ends the running trip, and what was collected but not paid becomes due. Once
    // the trip is recorded as completed, naming it again doesn't let the player back in, even with
    // the progress reset.
    HalcynController::DebugSetConfigValue("WeekendEvent", 0);
    EXPECT_TRUE(economy.RoadTrip_HasUncollectedEndRewards());
    economy.AddCompletedRoadTrip(EconomySettings::roadTripsCount);
    economy.RoadTrip_ResetProgress();
    HalcynController::DebugSetConfigValue("WeekendEvent", EconomySettings::roadTripsCount);
    EXPECT_FALSE(economy.RoadTrip_JoinUser());
}

TEST_F(EconomyTest, ASeasonPaysThreeMilestonesAndItsBallLastsUntilTheNextSeason) {
    Inventory().lastUnlockedLevel = 10;
    EXPECT_FALSE(economy.Season_JoinUser());
    SeasonDetails::DebugOverride(Season(SeasonID::Arctic_2026, Ball::Penguin), SeasonStatus::Open);
    EXPECT_TRUE(economy.Season_JoinUser());
    // The milestones lie 40, 30 and 30 items apart. Each round stops one item short first, to show
    // that the last item is what makes the milestone due.
    for (const int items : {39, 29, 29}) {
        economy.Season_AddCollectItems(items);
        EXPECT_FALSE(economy.Season_HasUncollectedMilestones());
        EXPECT_TRUE(economy.Season_UserAttending());
        economy.Season_AddCollectItems(1);
        EXPECT_TRUE(economy.Season_HasUncollectedMilestones());
        economy.Season_AddCompletedMilestones();
    }
    EXPECT_TRUE(economy.Season_UserCompleted());
    economy.AquireSphere(Ball::Penguin, 0);
    Load();
    EXPECT_TRUE(economy.HasSphere(Ball::Penguin));

    // A season that has not started yet is enough to end the hold on the old prize. The ball goes
    // when the save is loaded, so the inventory is checked after Load.
    SeasonDetails::DebugOverride(Season(SeasonID::Easter_2026, Ball::EasterBunny), SeasonStatus::NotStarted);
    Load();
    EXPECT_FALSE(Inventory().HasSphere(Ball::Penguin));
}

}  // namespace
