/*
 * Calls the analytics code and reads back what reached analytics.jsonl, one JSON object to a line.
 * Most checks look at the parameters of the last event, so a call is followed by its checks before
 * the next event is sent. Names, their order and the exact text of nested values are compared,
 * because together they are the format that readers of the events depend on.
 */
#include "engine/device/Application.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "progress/economy/Economy.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/PublisherFixture.h"

namespace {

using namespace Vessa;
using Engine::Json;
using Telvane::AdPlacement;
using Words = EventVocabulary;

// The keys that follow an event's own, in order. The trailing space is needed: LastKeys puts one
// after each key, and the two texts are compared whole.
const std::string envelope =
    "special_event_name special_event_id balance_hc balance_soft_A balance_soft_B balance_soft_C balance_soft_D "
    "balance_soft_E balance main_level tournament_number tournament_stars tournament_leaderboard event_stats "
    "falls_segment lives_segment avg_falls_last_5_levels balls_balance_last_level hv_ab_id hv_variant_id hv_ab_name "
    "hv_variant_name client_ab_name client_ab_variant client_ab_tests ";

// The economy and the shared data are new for each test, but the controller is a single instance
// that outlives them, so the constructor has to point it at the new ones.
class AnalyticsTest : public PublisherFixture {
protected:
    // The order counts: the economy needs the worlds manager, and the controller is given the
    // shared data once both are in it. Loading is logged before the publisher starts so that the
    // first test can show that such an event is dropped.
    AnalyticsTest() {
        shared.worldsManager = WorldsCollectionManager::Create();
        shared.economy = economy;
        economy.Init(shared.worldsManager);
        analytics.Init(shared);
        analytics.LogLoading(false);
        StartPublisher();
    }

    // Reads the whole file again at each call, so it sees events sent since the last one. The text
    // ends in a line break, which leaves an empty piece to skip.
    std::vector<Json> Events() const {
        const std::string text = ReadDataFile("analytics.jsonl");
        std::vector<Json> events;
        for (const std::string_view line : Engine::Split(text, '\n')) {
            if (!line.empty()) events.push_back(Json::Parse(line));
        }
        return events;
    }

    // Needs at least one event, as back() of an empty vector is undefined. The value is returned
    // as a copy because the vector is gone when the call ends.
    Json Last(std::string_view parameter) const { return Events().back()["params"][parameter]; }
    std::string LastText(std::string_view parameter) const { return Last(parameter).AsString(); }

    std::string LastKeys() const {
        std::string keys;
        for (const auto& [key, value] : Events().back()["params"].Members()) keys += key + ' ';
        return keys;
    }

    Economy economy;
    SharedData shared;
    EventAnalyticsController& analytics = EventAnalyticsController::Instance();
};

TEST_F(AnalyticsTest, AnEventCarriesItsOwnParametersAndThenTheEnvelope) {
    // Both values are set, but client_ab_tests below lists DailyTrialsRetest alone, and its 3 is
    // also the variant's name.
    HalcynController::DebugSetConfigValue("DailyTrialsRetest", 3);
    HalcynController::DebugSetConfigValue("WeekendEvent", 4);
    economy.Debug_GetUserInvetory().roadTrip = 4;
    economy.AddTickets(7);
    RunSeconds(12.0f);
    // Going to the background sends the event checked below. The 12 seconds before it become
    // session_duration, the 7 tickets balance_soft_B, and road trip 4 the id Roadtrip_4.
    Engine::Application::SetInBackground(true);

    ASSERT_EQ(Events().size(), 1U) << "what came before the publisher was ready is dropped";
    EXPECT_EQ(LastKeys(), "triggered_by session_duration balls_progress worlds_progress last_screen " + envelope);
    EXPECT_EQ(Last("session_duration"), 12);
    EXPECT_EQ(LastText("balls_progress"), "{Tarvik}");
    EXPECT_EQ(LastText("special_event_id"), "Roadtrip_4");
    // Nested values travel as text inside the event, so even the order of their keys is part of
    // the comparison.
    EXPECT_EQ(LastText("balance"), R"({"currencies_balance":{"balance_hc":10,"balance_soft_A":0,"balance_soft_B":7,)"
                                   R"("balance_soft_C":0,"balance_soft_D":0,"balance_soft_E":5}})");
    EXPECT_EQ(Last("tournament_stars"), 1);
    EXPECT_EQ(LastText("event_stats"),
              R"({"season_id":"season_one","current_milestone":0,"world_collection":["World00Default"]})");
    EXPECT_EQ(LastText("hv_variant_name"), "3");
    EXPECT_EQ(LastText("client_ab_tests"), R"({"DailyTrialsRetest":3})");

    SeasonDetails halloween;
    halloween.seasonID = SeasonID::Halloween_2024;
    SeasonDetails::DebugOverride(halloween, SeasonStatus::Open);
    // Set before joining, and read again below as main_level: the envelope is filled from the
    // economy's state when an event is sent. The road trip is still on, so two special events
    // compete for its one name.
    economy.Debug_GetUserInvetory().lastUnlockedLevel = 20;
    ASSERT_TRUE(economy.Season_JoinUser());
    analytics.LogLoading(true);
    EXPECT_EQ(LastText("special_event_name"), "Season") << "a season comes before a road trip";
    EXPECT_EQ(LastText("special_event_id"), "Halloween_2024");
    EXPECT_EQ(Last("main_level"), 20);
}

TEST_F(AnalyticsTest, RunEventsKeepTheirWireFormat) {
    analytics.LogLevelStart(GameType::Normal, 1);
    EXPECT_EQ(Last("attempt"), -1);

    SharedGameplayData run;
    // Spawnpoint 3 is the second of the three active ones, so the user's checkpoint number is 2
    // and not 3.
    run.levelActiveSpawnpoints = {1, 3, 5};
    run.currentSpawnpointNumber = 3;
    analytics.LogCheckpoints(run, 9);
    EXPECT_EQ(LastKeys(),
              "attempt checkpoint_global_number checkpoint_user_number lives_balance_open lives_balance_end lives_lost "
              "rv_presented rv_watched int_watched lvl_fail_rv skip_rv duration net_duration game_modes lives_received "
              "lives_checkpoints lives_out_of_balls normal_level_attempt_id checkpoints checkpoints_after_treatment " +
                  envelope);
    EXPECT_EQ(Last("checkpoint_user_number"), 2);

    run.totalEarnedCoinsAmount = 50;
    // All five physical coins came from the coin pot, so of the 50 earned none count as collected
    // and the pot gets the 50.
    run.runCollectedPhysicalCoins = run.coinPotCollectedPhysicalCoins = 5;
    // Repeated placements are counted under one key: Revive twice, skip_RV once.
    run.adsSkippedRV = {AdPlacement::Revive, AdPlacement::skip_RV, AdPlacement::Revive};
    run.piggyTargetsCoinsAmount = {100, 200, 400};
    // Results belong to the amounts at the same index. 0 makes the 100 "low" and 2 makes the 400
    // "high"; 7 is no known result, so the 200 is left out and an error is logged.
    run.piggyTargetsResults = {0, 7, 2};
    analytics.LogGameplayEnd(run, Words::GETrigger::finish);
    EXPECT_EQ(
        LastKeys(),
        "type source triggered_by ball_skin world_skin attempt respawns refills hc soft_A soft_B soft_C soft_D "
        "hc_distribution total_lives_collect lives_balance_open lives_balance_end total_coins_to_collect_on_level "
        "total_coins_collected_on_level last_level_progress last_spawnpoint portal_exists portal_enter portal_revive "
        "portal_finish portal_coins_collect hard_level_exists hard_level_enter hard_level_collect total_interstitials "
        "total_rv_presented total_rv_watched total_ad_skip rv_presented_list ad_skip rv_watch_list multiplier_value "
        "end_level_multiplier_coins net_playtime piggy_coins piggy_reward piggy_before_balance piggy_after_balance "
        "piggy_progression_pct_before piggy_progression_pct_after piggy_sphere_A_before_hit piggy_sphare_A_after_hit "
        "piggy_sphere_B_before_hit piggy_sphare_B_after_hit piggy_options piggy_result piggy_total_balls_drop "
        "piggy_break_flag key_feature_available_slots key_feature_available_rewards key_feature_key_used "
        "key_feature_reward_coins key_feature_reward key_feature_rv_claim gameplay_id original_gameplay_id world "
        "offer_items checkpoints checkpoints_after_treatment balls balls_after_treatment " +
            envelope);
    EXPECT_EQ(LastText("world_skin"), "Environment_Default");
    EXPECT_EQ(LastText("hc_distribution"), R"({"collected":0,"gold_pot":50})");
    EXPECT_EQ(LastText("ad_skip"), R"({"Revive":2,"skip_RV":1})");
    EXPECT_EQ(LastText("piggy_result"), R"({{"type":"low", "coins":100}, {"type":"high", "coins":400}})");
    EXPECT_TRUE(TookError("failed for target 7"));

    // The look shown, not the selected world: a bonus level may bring its own.
    EnvironmentSetter::instance().SetUpEnvironment(EnvironmentSetter::sunEnvironment);
    analytics.LogGameplayEnd(run, Words::GETrigger::finish);
    EXPECT_EQ(LastText("world_skin"), "Environment_810");
    // The run still holds the 7, so the second report logs the error anew.
    EXPECT_TRUE(TookError("failed for target 7"));
}

TEST_F(AnalyticsTest, ClaimsAndCollectsListWhatWasReceived) {
    const Received received{.coins = 100,
                            .lives = 3,
                            .environment = "City",
                            .world = WorldName::City,
                            .items = {{Words::OfferItems::revive, 1}}};
    // Using up a ticket reports through the shared data, so the controller has to be set there
    // first.
    shared.eventAnalytics = analytics;
    shared.ConsumeRVTicket(AdPlacement::GoldPot);
    EXPECT_EQ(LastText("virtualCurrencyName"), "3") << "the currency of claims has a number, not a name";
    // Begin and end form a pair with the same placement; the end sends the event that is checked
    // next.
    analytics.BeginRVSkipped(Words::Source::home, Words::Trigger::directWidget, Words::UserAction::claim,
                             AdPlacement::GoldPot);
    analytics.EndRV(AdPlacement::GoldPot, Words::OfferNames::rvForCoin, received);
    EXPECT_EQ(LastKeys(),
              "source triggered_by user_action offer_name offer_type offer_content price_game_currency placement_id hc "
              "soft_A soft_B soft_C soft_D soft_E offer_items feature_metadata " +
                  envelope);
    EXPECT_EQ(LastText("offer_type"), "bundle");
    // A claim writes the world by its short name and the item's count as a text. Compare the
    // collect event below, which has another order, World01City and a plain number for the same
    // goods.
    EXPECT_EQ(LastText("offer_items"), R"({"coins":100,"lives":3,"world":"City","revive":"1"})");

    analytics.LogCollect(Words::Source::home, Words::Trigger::directWidget, Words::UserAction::collect,
                         Words::OfferNames::timedChest, received);
    EXPECT_EQ(LastText("offer_content"), "coins_world_lives_revive");
    EXPECT_EQ(LastText("offer_items"), R"({"coins":100,"world":"World01City","lives":3,"revive":1})");

    // The first end closed the pair, so a second one finds no placement begun and is reported as
    // an error.
    analytics.EndRV(AdPlacement::GoldPot, Words::OfferNames::rvForCoin, received);
    EXPECT_TRUE(TookError("began as None and ended as GoldPot"));
}

TEST_F(AnalyticsTest, ElevenWarningsAreForwardedEachAsOneShortLine) {
    // The text is 9,004 characters long. Double quotes become single ones, the line break becomes
    // a space, and the rest is cut at 8,191.
    for (int i = 0; i < 20; ++i) Engine::Log::Warning("\"a\"\n{}", std::string(9000, 'x'));
    // These are warnings alone, since the loading event of the constructor was dropped.
    EXPECT_EQ(Events().size(), 11U);
    EXPECT_THAT(LastText("LogString"), AllOf(testing::StartsWith("'a' x"), testing::SizeIs(8191)));
}

TEST_F(AnalyticsTest, PlayedDaysCountCalendarDatesUntilTheClockGoesBack) {
    // The hours add up from step to step. Three days away add one played day, not three, so 72
    // hours lead from 1 to 2 and the next 24 to 3. A step back gives -1 in place of a count.
    for (const auto& [hours, days] : {std::pair{0, 1}, {1, 1}, {72, 2}, {24, 3}, {-24, -1}}) {
        Engine::Clock::Advance(Engine::TimeSpan::FromHours(hours));
        analytics.RefreshPlayedDays();
        EXPECT_EQ(analytics.GetPlayedDays(), days) << hours;
    }
    // Unlike the played days, this is still a number after the clock went back: the steps sum to
    // 73 hours, three whole days.
    EXPECT_EQ(analytics.GetDaysSinceInstall(), 3);
}

TEST_F(AnalyticsTest, ASeasonMilestoneAlsoReportsHowLongItTook) {
    AnalyticsFacade& facade = AnalyticsFacade::Instance();
    // The facade hands its events on to this controller, so it must be set before the action is
    // logged.
    facade.eventAnalytics = analytics;
    facade.LogSeasonAction(SeasonID::None, AnalyticsFacade::SeasonAction::Milestone2, 12,
                           Engine::TimeSpan::FromHours(30));
    std::vector<int> values;
    for (const Json& event : Events()) values.push_back(event["params"]["valueInt"].AsInt());
    // One action sends three events in this order; the middle one carries the 30 hours.
    EXPECT_THAT(values, testing::ElementsAre(0, 30, 1));
}

// A fall before the first checkpoint reports its spawnpoint as "-001", three digits after the sign as for any other.
TEST(AnalyticsTextTest, SpawnpointNumbersHaveThreeDigitsAfterTheirSign) {
    // Padding to a width of three would count the sign and give "-01" for -1. Longer numbers are
    // not cut, as 1234 shows.
    for (const auto& [number, text] : {std::pair{0, "000"}, {7, "007"}, {100, "100"}, {1234, "1234"}, {-1, "-001"}}) {
        EXPECT_EQ(EventAnalyticsController::SpawnpointNumber(number), text) << number;
    }
}

}  // namespace
