#include "flow/gamemodes/DailyTrialsOnFinish.h"
#include "flow/gamemodes/DailyTrialsPanel.h"
#include "flow/gamemodes/ScreenDailyTrialsScreens.h"
#include "flow/hub/UI.h"
#include "flow/support/LoadedGameTest.h"
#include "progress/economy/Economy.h"
#include "ui/framework/UIItemContainer.h"

namespace Vessa {
namespace {

class DailyTrialsOnFinishTest : public LoadedGameTest {
protected:
    [[nodiscard]] UIItemContainer& Container() const { return *shared.ui->genericEmptyContainerOnTop; }
    [[nodiscard]] Engine::Ref<ScreenDailyTrialsFinish> Screen() const {
        return Container().GetScreen<ScreenDailyTrialsFinish>();
    }

    DailyTrialsOnFinish trials;
};

TEST_F(DailyTrialsOnFinishTest, TheBarIsFilledHiddenAndShownAsTheTokensFlyIn) {
    // The run's 1000 are paid as the result shows; the bar counts them in from what was held before.
    shared.economy->AddGMTokens(2500);
    trials.Load(shared, *this, 1500);
    ASSERT_TRUE(RunUntil([&] { return Container().IsReady(); }, 2.0f));
    const Engine::Ref<DailyTrialsPanel> panel = Screen()->dailyTrialsPanel;
    EXPECT_FALSE(panel->isVisible) << "hidden until the tokens fly";
    EXPECT_EQ(panel->ItemsCount(), 1500);

    EXPECT_TRUE(trials.FlyTokens(shared, nullptr, 1000));
    EXPECT_TRUE(panel->isVisible);
    RunSeconds(3.0f);
    EXPECT_EQ(panel->ItemsCount(), 2500);
    trials.Close(shared);
    EXPECT_FALSE(trials.IsLoading());
}

// A bar still loading when the tokens fly is done without: it does not come up afterwards over what follows.
TEST_F(DailyTrialsOnFinishTest, ABarThatLoadsTooLateNeverShows) {
    trials.Load(shared, *this, 0);
    EXPECT_FALSE(Container().IsReady());
    EXPECT_FALSE(trials.FlyTokens(shared, nullptr, 1000));
    RunSeconds(2.0f);
    EXPECT_FALSE(Container().isVisible);
    const Engine::Ref<ScreenDailyTrialsFinish> late = Screen();
    EXPECT_TRUE(!late || !late->dailyTrialsPanel->isVisible);
}

}  // namespace
}  // namespace Vessa
