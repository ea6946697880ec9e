/*
 * Holds mediators, reward amounts and prize balls to their rules with no screen opened. The
 * fixture puts a mediator manager and an economy into one SharedData, through which the tests
 * reach both. The test framework builds the fixture anew for each test, so a ball won or a
 * mediator destroyed in one does not reach the next.
 */
#include "flow/hub/MediatorManager.h"
#include "flow/hub/RewardAmounts.h"
#include "flow/hub/SharedData.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class HubTest : public EngineTest {
protected:
    HubTest() {
        shared.mediatorManager = MediatorManager::Create();
        shared.economy = shared.Keep(std::make_shared<Economy>());
        shared.economy->Init(WorldsCollectionManager::Create());
    }

    SharedData shared;
};

struct MediatorFaulty : BaseMediator {
    using BaseMediator::BaseMediator;
    static Ref<MediatorFaulty> Create(SharedData& shared) { return Open<MediatorFaulty>(shared); }
    void Init() {}
    // DestroyMediator has to catch this exception: it comes back as a reported error, and the
    // mediator still leaves the manager's list.
    void OnDestroyMediator() override { throw std::runtime_error("broken hook"); }
};

}  // namespace

TEST_F(HubTest, AMediatorLastsToTheEndOfTheFrameAndLeavesEvenIfItsHookFails) {
    const auto mediator = MediatorFaulty::Create(shared);
    mediator->DestroyMediator();
    EXPECT_TRUE(TookError("try DestroyMediator failed broken hook"));
    EXPECT_TRUE(shared.mediatorManager->DebugGetMediators().empty());
    // The handle can still be called here, before a frame has run, but the second call only
    // reports that the mediator is not alive.
    mediator->DestroyMediator();
    EXPECT_TRUE(TookError("(is not alive) [Vessa.MediatorFaulty]"));
    RunFrames();
    EXPECT_FALSE(mediator);
}

TEST_F(HubTest, RewardsStayBetweenTheirFloorsAndCaps) {
    using testing::AllOf, testing::Ge, testing::Lt;
    EXPECT_EQ(RewardAmounts::RewardedCoins(0), 100);
    EXPECT_EQ(RewardAmounts::CoinPotCoins(10'000), 100);
    EXPECT_EQ(RewardAmounts::WorldPrizeCoins(0), 1000);
    EXPECT_EQ(RewardAmounts::WorldPrizeTickets(20), 10);
    // The upper bounds are exclusive: 1000 coins pass here, 1001 do not.
    EXPECT_THAT(RewardAmounts::RewardedCoins(10'000), AllOf(Ge(500), Lt(1001)));
    EXPECT_THAT(RewardAmounts::CoinPotCoins(10'000'000), AllOf(Ge(400), Lt(700)));
}

TEST_F(HubTest, EachPrizeKeepsABallOfItsOwnUntilItIsWon) {
    using enum RewardSpheres::Slot;
    const VessaSphereModels pachinko = shared.GetRewardSphere(Pachinko, false);
    ASSERT_NE(pachinko, VessaSphereModels::none);
    EXPECT_NE(shared.GetRewardSphere(MatchThree, false), pachinko);
    EXPECT_EQ(shared.GetRewardSphere(Pachinko, false), pachinko);
    // Once this ball is owned, the slot must stop offering it and give one that the economy does
    // not hold.
    ASSERT_TRUE(shared.economy->AquireSphere(pachinko, 0));
    EXPECT_FALSE(shared.economy->HasSphere(shared.GetRewardSphere(Pachinko, false)));
}
