/*
 * Plays campaign levels in the loaded game and checks the stops that give rewards: slot machine,
 * coin pot, clover leaf, road-trip items and the stand of game cards. A test enters a level with
 * Play and calls the gameplay's enter handlers with a pickup's trigger collider, so the ball need
 * not roll there. It then claims, skips or declines and lets time run, since payments and reports
 * can come later than the claim. Results are read from the economy, the run's record, StoredMarks
 * and the events in analytics.jsonl.
 */
#include "engine/assets/Template.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "flow/gamemodes/PickGameCarousel.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/StoredMarks.h"
#include "flow/hub/UI.h"
#include "flow/rewards/ButtonClover.h"
#include "flow/rewards/MediatorSlotMachine.h"
#include "flow/rewards/ScreenCloverRestart.h"
#include "flow/rewards/UISlotMachine.h"
#include "flow/roadtrip/RoadTripScreens.h"
#include "flow/run/InGameCoinPotPopup.h"
#include "flow/run/InPickGameCardsPopup.h"
#include "flow/run/ScreenGameModesInGame.h"
#include "flow/run/StateGame.h"
#include "flow/support/LoadedGameTest.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/gates/FinishGate.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/pickups/CloverLeaf.h"
#include "gameplay/pickups/CoinPot.h"
#include "gameplay/pickups/PickGameCards.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"
#include "progress/economy/Economy.h"
#include "services/publisher/HalcynController.h"
#include "ui/framework/UIItemContainer.h"
#include "ui/rewards/HomingParticles.h"

namespace Vessa {
namespace {

/// The game as loading leaves it, and a campaign level run entered from home.
class RewardStopsRunTest : public LoadedGameTest {
protected:
    // Calls the click callback of the first button with this name directly, without a tap at a
    // screen position. Two presses thus reach the handler twice, and the handler itself has to
    // ignore the repeat. A missing button fails the test but does not end it.
    static void Press(const Engine::SceneObject& screen, std::string_view name) {
        for (const auto& button : screen.GetComponentsInChildren<Engine::Button>(true)) {
            if (button->Object().Name() == name) return button->onClick();
        }
        ADD_FAILURE() << "no button " << name;
    }

    void AnswerCloverRestart(bool keepGoing);
};

TEST_F(RewardStopsRunTest, TheSlotMachinePaysItsSpinOnceHoweverOftenCollectIsTapped) {
    StateGame& run = Play(3);
    const Engine::Ref<SlotMachine> slotMachine = run.currentLevel->GetActiveSlotMachine();
    ASSERT_TRUE(slotMachine);
    int continued = 0;
    const Engine::Ref<MediatorSlotMachine> mediator = MediatorSlotMachine::Create(
        shared, slotMachine, {*this, [&] { ++continued; }}, "InLevel", MediatorSlotMachine::OpenSource::core_game);
    // The reward can be read before the reels have turned, which gives the exact sums to expect
    // after Collect.
    const SlotsReward reward = mediator->Reward();
    UISlotMachine& screen = *shared.ui->uiSlotMachine;
    // Both balances are noted before the spin, so the checks compare differences and do not rely
    // on a starting amount.
    const int coins = shared.economy->GetCoins();
    const int tickets = shared.economy->GetTickets();
    RunSeconds(0.7f);
    Press(screen.Object(), "Spin");
    Press(screen.Object(), "Spin");
    RunSeconds(3.0f);
    // Two presses count as one spin, and the spin alone does not change the coins yet.
    EXPECT_EQ(shared.economy->GetSlotsSpins(), 1);
    EXPECT_EQ(shared.economy->GetCoins(), coins);
    // The first spin's middle reel wins nothing: its cell stays empty, with no picture and no text.
    ASSERT_EQ(reward.prize[1], SlotsPrize::Nothing);
    // The cells are numbered from 1, so index 1 of the prizes is Prize2.
    const Engine::Ref<Engine::Transform> middle = screen.GetTransform().Find("Prizes/Prize2");
    ASSERT_TRUE(middle);
    for (const auto& part : middle->Object().GetComponentsInChildren<Engine::Transform>(true)) {
        // The cell itself and the object named Label are left out; every other part must be
        // inactive.
        if (part == middle || part->Object().Name() == "Label") continue;
        EXPECT_FALSE(part->Object().IsActiveInHierarchy()) << part->Object().Name();
    }
    Press(screen.Object(), "Collect");
    Press(screen.Object(), "Collect");
    RunSeconds(0.5f);
    EXPECT_EQ(shared.economy->GetCoins(), coins + reward.coins);
    EXPECT_EQ(shared.economy->GetTickets(), tickets + reward.tickets);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(screen.isVisible);
    // Gives the coin check above its meaning: with a reward of 0 the balance would match even if
    // nothing had been paid.
    EXPECT_GT(reward.coins, 0);
}

TEST_F(RewardStopsRunTest, ThePotsCoinsJoinTheLevelsAndArePaidOnlyByTheFinish) {
    StateGame& run = Play(3);
    const Engine::Ref<CoinPot> pot = run.currentLevel->coinPot;
    ASSERT_TRUE(pot && run.currentLevel->HaveActiveCoinPot());
    const int potCoins = run.rewardStops.coinPotCoins;
    CoinParticles& flight = *shared.ui->coinParticlesBig;
    // Remembered because the claim points the same flight at another target, and the test ends by
    // checking that this one is back.
    const Engine::Ref<Engine::RectTransform> wallet = flight.target;
    shared.gameplay->OnCoinPotEnter(*pot->triggerCollider);
    EXPECT_TRUE(shared.ui->coinPotPopup->isVisible);
    run.rewardStops.OnCoinPotClaim();
    // Leaving the pot during the claim keeps it until its coins have landed.
    shared.gameplay->OnCoinPotExit(*pot->triggerCollider);
    EXPECT_EQ(run.rewardStops.activeCoinPot.Get(), pot.Get());
    // They take off from the card's amount.
    ASSERT_TRUE(RunUntil([&] { return flight.Object().IsActiveSelf(); }, 3.0f));
    EXPECT_EQ(flight.source.Get(), shared.ui->coinPotPopup->CoinsLabelRect().Get());
    RunSeconds(2.0f);
    // The pot's coins are added to the run's record, while the wallet checked below stays as it
    // was.
    EXPECT_EQ(run.Record().runCollectedPhysicalCoins, potCoins);
    EXPECT_FALSE(run.rewardStops.activeCoinPot);
    EXPECT_FALSE(pot->Object().IsActiveSelf());
    EXPECT_EQ(shared.economy->GetCoins(), 10) << "nothing is paid before the finish";
    // The pot's coins fly to the run's pill; once they have landed, the finish's coins fly to the wallet again.
    EXPECT_TRUE(RunUntil([&] { return !flight.Object().IsActiveSelf(); }, 5.0f));
    // One more frame, as the flight going inactive and the return of its target need not fall into
    // the same one.
    RunFrames(1);
    EXPECT_EQ(flight.target.Get(), wallet.Get());
}

TEST_F(RewardStopsRunTest, ASkipTakenWhileThePotsCoinsFlyReportsBothClaims) {
    StateGame& run = Play(3);
    const Engine::Ref<CoinPot> pot = run.currentLevel->coinPot;
    ASSERT_TRUE(pot && shared.eventAnalytics);
    StoredMarks::userSkipsCount.Set(1);  // not the first skip, and no free skip left: it costs a rewarded claim
    ASSERT_EQ(shared.economy->GetFreeSkips(), 0);
    shared.gameplay->OnCoinPotEnter(*pot->triggerCollider);
    run.rewardStops.OnCoinPotClaim();
    // The ticket step is over, the pot's coins are in the air and its claim is not reported yet.
    RunSeconds(1.0f);
    // The skip has to come while the claim is still open; if it were already over, the test would
    // show nothing about the overlap.
    ASSERT_TRUE(run.rewardStops.activeCoinPotClaiming);
    run.skip.OnSkipForward();
    RunSeconds(3.0f);
    EXPECT_FALSE(run.rewardStops.activeCoinPotClaiming);
    // Each claim is reported once, with the action that opened it.
    std::map<std::string, std::string> claims;
    const std::string events = ReadDataFile("analytics.jsonl");
    for (const std::string_view line : Engine::Split(events, '\n')) {
        // An empty piece, such as the one after a closing line break, is not JSON and must not
        // reach the parser.
        if (line.empty()) continue;
        const Engine::Json params = Engine::Json::Parse(line)["params"];
        // Appended rather than assigned, so a claim reported twice shows up as "claimclaim" and
        // fails the comparison.
        if (params.Has("placement_id")) claims[params["placement_id"].AsString()] += params["user_action"].AsString();
    }
    EXPECT_EQ(claims, (std::map<std::string, std::string>{{"GoldPot", "claim"}, {"skip_RV", "skip"}}));
}

TEST_F(RewardStopsRunTest, TheDroneCarriesTheBallAwayFromAStopAndItsCardGoesWithIt) {
    StateGame& run = Play(3);
    const Engine::Ref<CoinPot> pot = run.currentLevel->coinPot;
    ASSERT_TRUE(pot);
    shared.gameplay->OnCoinPotEnter(*pot->triggerCollider);
    ASSERT_TRUE(shared.ui->coinPotPopup->isVisible);
    // Nothing was claimed here: the card is merely open when the skip takes the ball away.
    run.skip.OnSkipForward();
    RunFrames(2);
    EXPECT_FALSE(shared.ui->coinPotPopup->isVisible);
    EXPECT_FALSE(run.rewardStops.activeCoinPot);
}

TEST_F(RewardStopsRunTest, TheFourthLeafMakesEveryLaterCoinCountTwice) {
    shared.economy->Debug_GetUserInvetory().lastUnlockedLevel = 8;
    // With three leaves held, the one lying in the level is the fourth and completes the clover.
    for (int i = 0; i < 3; ++i) shared.economy->AddCloverLeaf();
    StateGame& run = Play(8);
    const Engine::Ref<CloverLeaf> leaf = run.currentLevel->GetActiveCloverLeaf();
    ASSERT_TRUE(leaf);
    // One coin before the leaf and two after it tell the cases apart: 1 + 2 * 2 = 5. Without
    // doubling the sum would be 3, and doubling the earlier coin as well would give 6.
    CollectCoins(run, 1);
    shared.gameplay->OnCloverLeafEnter(*leaf->triggerCollider);
    EXPECT_EQ(shared.economy->GetCloverLeaves(), 4);
    EXPECT_EQ(shared.ui->buttonClover->ActiveLeavesCount(), 4);
    CollectCoins(run, 2);
    EXPECT_EQ(run.Record().runCollectedPhysicalCoins, 1 + 2 * 2);
    // The count is right at the moment of contact; the leaf's own object gets a second to be
    // marked as collected and disappear.
    RunSeconds(1.0f);
    EXPECT_TRUE(leaf->isCollected);
    EXPECT_FALSE(leaf->Object().IsActiveSelf());
}

// The trip's item counts on the trip, and its collect says what was received: one road-trip item.
TEST_F(RewardStopsRunTest, ARoadTripItemTakenInTheRunIsReportedAsOneTripItem) {
    // The unlocked level, the event's config value and the trip itself are all set before Play,
    // because the level's trip item is expected as soon as the run exists.
    shared.economy->Debug_GetUserInvetory().lastUnlockedLevel = 6;
    HalcynController::DebugSetConfigValue("WeekendEvent", 1);
    shared.economy->Debug_GetUserInvetory().SetRoadTrip(1);
    ASSERT_TRUE(shared.economy->RoadTrip_UserAttending());
    StateGame& run = Play(6);
    const Engine::Ref<SeasonCollectItem> item = run.currentLevel->seasonCollectItem;
    ASSERT_TRUE(item && item->triggerCollider);
    shared.gameplay->OnSeasonItemReached(*item->triggerCollider);
    EXPECT_EQ(run.Record().collectedRoadTrip, 1);
    std::string received;
    const std::string events = ReadDataFile("analytics.jsonl");
    for (const std::string_view line : Engine::Split(events, '\n')) {
        // Skips the empty piece that a final line break leaves behind.
        if (line.empty()) continue;
        const Engine::Json params = Engine::Json::Parse(line)["params"];
        if (params.Has("offer_name") && params["offer_name"].AsString() == "pickUpRoadTripItem")
            received = params["offer_items"].AsString();
    }
    // The amount is a plain number here, while the pack in the next test reports its amount as the
    // string "4".
    EXPECT_EQ(received, R"({"roadTripItem":1})");
}

// The trip's pack is claimed for a skip ticket: the ball stops, the ticket is torn, and only then are the four items
// paid; the run is no longer clean and its record lists the ticket, and the claim says what it received.
TEST_F(RewardStopsRunTest, ARoadTripPackPaysItsFourItemsOnceTheTicketIsTorn) {
    shared.economy->Debug_GetUserInvetory().lastUnlockedLevel = 6;
    HalcynController::DebugSetConfigValue("WeekendEvent", 1);
    shared.economy->Debug_GetUserInvetory().SetRoadTrip(1);
    StateGame& run = Play(6);
    const Engine::Ref<SeasonCollectPack> pack = run.currentLevel->seasonCollectPack;
    ASSERT_TRUE(pack && pack->triggerCollider);
    // Checked first, so that the change to false below can only come from the claim.
    ASSERT_TRUE(run.Record().cleanRun);
    shared.gameplay->OnSeasonPackEnter(*pack->triggerCollider);
    Press(shared.ui->roadTripIngamePackPopup->Object(), "Claim");
    // The run's record changes at the press itself, before the ticket is torn and the items are
    // paid.
    EXPECT_FALSE(run.Record().cleanRun);
    EXPECT_THAT(run.Record().adsSkippedRV, testing::ElementsAre(Telvane::AdPlacement::RoadTripItemsPack));
    EXPECT_EQ(shared.economy->RoadTrip_GetCollectItems(), 0) << "the ticket is torn first";
    RunSeconds(1.0f);
    // The same four items arrive in two places, the trip's own total and the run's record.
    EXPECT_EQ(shared.economy->RoadTrip_GetCollectItems(), 4);
    EXPECT_EQ(run.Record().collectedRoadTrip, 4);
    std::string action;
    std::string received;
    const std::string events = ReadDataFile("analytics.jsonl");
    for (const std::string_view line : Engine::Split(events, '\n')) {
        if (line.empty()) continue;
        const Engine::Json params = Engine::Json::Parse(line)["params"];
        // Several events may carry this placement. Each one overwrites `action`, so the last one
        // counts, while `received` changes only with an event that lists items.
        if (!params.Has("placement_id") || params["placement_id"].AsString() != "RoadTripItemsPack") continue;
        action = params["user_action"].AsString();
        if (params.Has("offer_items")) received = params["offer_items"].AsString();
    }
    EXPECT_EQ(action, "collect");
    EXPECT_EQ(received, R"({"roadTripItem":"4"})");
}

TEST_F(RewardStopsRunTest, LeavingTheStandsCarouselLetsTheRunGoOnWithTheStandTakenAndTheRingStill) {
    StateGame& run = Play(3);
    const Engine::Ref<PickGameCards> cards = run.currentLevel->pickGameCards;
    ASSERT_TRUE(cards && run.currentLevel->HaveActivePickGameCards());
    shared.gameplay->OnPickGameCardsEnter(*cards->triggerCollider);
    EXPECT_TRUE(shared.ui->pickGameCardsPopup->isVisible);
    // Claimed twice, as by a double tap; the second call must not disturb the first.
    run.rewardStops.OnPickGameCardsClaimFree();
    run.rewardStops.OnPickGameCardsClaimFree();
    EXPECT_TRUE(cards->isCollected);
    // The mark holds the number of the level whose stand was taken, which decides further down
    // whether the stand is shown.
    EXPECT_EQ(StoredMarks::pickGameCardsLevel.Get(), 3);
    UIItemContainer& panel = *shared.ui->genericScreenContainerOnTop;
    // The screen does not have to be there in the same frame as the claim, so frames run until the
    // container holds it.
    ASSERT_TRUE(RunUntil([&] { return panel.GetScreen<ScreenGameModesInGame>() != nullptr; }));
    EXPECT_EQ(panel.resourcePath, "Prefabs/_UI/GameModes/ScreenGameModesInGame");
    RunSeconds(0.6f);
    const PickGameCarousel& carousel = *shared.ui->pickGameCarousel;
    EXPECT_TRUE(carousel.Object().IsActiveSelf());
    // The card in front is kept to compare it after the player has left; it must be a real mode
    // and not the super bonus.
    const GameMode front = carousel.GetCurrentCard();
    EXPECT_NE(front, GameMode::none);
    EXPECT_NE(front, GameMode::SuperBonus);
    // The pause button is hidden while the carousel is open and has to be back after Exit.
    EXPECT_FALSE(shared.ui->buttonGamePause->isVisible);

    Press(panel.GetScreen<ScreenGameModesInGame>()->Object(), "Exit");
    RunSeconds(0.5f);
    EXPECT_FALSE(carousel.Object().IsActiveSelf());
    EXPECT_FALSE(run.rewardStops.IsCarouselOpen());
    EXPECT_TRUE(shared.ui->buttonGamePause->isVisible);
    // Declining plays nothing, so only this level keeps its stand hidden; the ring keeps its card for next time.
    shared.SetupCurrentLevelSpecialItems();
    EXPECT_FALSE(run.currentLevel->HaveActivePickGameCards());
    // With the mark on level 2 it no longer matches the level being played, 3, so the next setup
    // shows the stand again.
    StoredMarks::pickGameCardsLevel.Set(2);
    shared.SetupCurrentLevelSpecialItems();
    EXPECT_TRUE(run.currentLevel->HaveActivePickGameCards());
    EXPECT_EQ(carousel.GetCurrentCard(), front);
}

TEST_F(RewardStopsRunTest, AModePlayedFromAStandHidesEveryStandForAnHour) {
    StateGame& run = Play(3);
    Level& level = *run.currentLevel;
    ASSERT_TRUE(level.HaveActivePickGameCards());
    // Reports a played mode directly to the economy, without opening the carousel.
    shared.economy->OnCollectedPickGame();
    shared.SetupCurrentLevelSpecialItems();
    EXPECT_FALSE(level.HaveActivePickGameCards());
    // After 3599 s the stand is still hidden; 2 s more make 3601 s, just past the hour, and it
    // returns. The setup is called after each step so that the stand's state is worked out for the
    // new time.
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(3599.0));
    shared.SetupCurrentLevelSpecialItems();
    EXPECT_FALSE(level.HaveActivePickGameCards());
    Engine::Clock::Advance(Engine::TimeSpan::FromSeconds(2.0));
    shared.SetupCurrentLevelSpecialItems();
    EXPECT_TRUE(level.HaveActivePickGameCards());
}

TEST_F(RewardStopsRunTest, ALevelStartedAgainAfterTheLastBallHasNoCloverLeaf) {
    shared.economy->Debug_GetUserInvetory().lastUnlockedLevel = 8;
    StateGame& run = Play(8);
    // The leaf must be there at first, otherwise its absence after the restart would prove
    // nothing.
    ASSERT_TRUE(run.currentLevel->GetActiveCloverLeaf());
    // Six falls in a row, each with two frames to take effect, use up the balls; the check below
    // makes sure of it.
    for (int fall = 0; fall < 6; ++fall) {
        shared.gameplay->SphereIsFallingForQuiteSomeTime();
        RunFrames(2);
    }
    ASSERT_TRUE(run.outOfBalls.IsOpen());
    run.outOfBalls.NoSpheres_OnRestart();
    RunFrames(2);
    EXPECT_EQ(run.Phase(), StateGameBase::GameState::runNotStarted);
    EXPECT_FALSE(run.currentLevel->GetActiveCloverLeaf());
}

/// Two leaves held, the last ball lost and a restart chosen: the clover's dialog comes first and is answered.
void RewardStopsRunTest::AnswerCloverRestart(bool keepGoing) {
    shared.economy->AddCloverLeaf();
    shared.economy->AddCloverLeaf();
    StateGame& run = Play(3);
    for (int fall = 0; fall < 6; ++fall) {
        shared.gameplay->SphereIsFallingForQuiteSomeTime();
        RunFrames(2);
    }
    // A failed ASSERT leaves only this helper, and the calling test still goes on to its own
    // checks. ASSERT also needs a function that returns void, so the helper hands nothing back.
    ASSERT_TRUE(run.outOfBalls.IsOpen());
    // With leaves in hand this call does not restart the run; it brings up the dialog awaited
    // below.
    run.outOfBalls.NoSpheres_OnRestart();
    UIItemContainer& container = *shared.ui->genericScreenContainerOnTop;
    ASSERT_TRUE(RunUntil([&] { return container.GetScreen<ScreenCloverRestart>() != nullptr; }));
    const Engine::Ref<ScreenCloverRestart> screen = container.GetScreen<ScreenCloverRestart>();
    // The dialog has a clover of its own, which must show the two leaves held.
    EXPECT_EQ(screen->buttonClover->ActiveLeavesCount(), 2);
    EXPECT_EQ(run.Phase(), StateGameBase::GameState::runSuspended) << "no restart yet";
    RunSeconds(0.5f);
    // "Claim" goes on with the run and "Exit" confirms the restart.
    Press(screen->Object(), keepGoing ? "Claim" : "Exit");
    // Gives either answer time to take effect and the dialog time to leave the container.
    RunSeconds(3.0f);
    EXPECT_FALSE(container.GetScreen<ScreenCloverRestart>());
}

TEST_F(RewardStopsRunTest, GoingOnFromTheCloversDialogRefillsTheBallsAndKeepsTheLeaves) {
    // The helper ends with the dialog answered, so only the outcome is left to check: both leaves
    // kept and 5 - 1 = 4 balls.
    AnswerCloverRestart(true);
    EXPECT_EQ(shared.economy->GetCloverLeaves(), 2);
    EXPECT_EQ(shared.economy->GetLives(), 4) << "a refill brings five balls and spends one";
}

TEST_F(RewardStopsRunTest, RestartingFromTheCloversDialogCostsTheLeaves) {
    // The same way into the dialog as above, but the other answer takes the two leaves down to 0.
    AnswerCloverRestart(false);
    EXPECT_EQ(shared.economy->GetCloverLeaves(), 0);
    EXPECT_EQ(shared.currGameplayData->respawns, 0) << "a fresh run";
}

}  // namespace
}  // namespace Vessa
