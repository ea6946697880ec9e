/*
 * Builds the pachinko screen from its prefab and checks two displays: the height of the rewards
 * panel for a set of rewards, and the percent label for a progress value. The cases reuse one
 * screen, so each call must replace what the one before it set.
 */
#include "engine/canvas/Text.h"
#include "flow/finish/UIPachinko.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class UIPachinkoTest : public EngineTest {
protected:
    UIPachinkoTest() : screen(*Engine::Instantiate("Prefabs/_UI/Finish/UIPachinko").GetComponent<UIPachinko>()) {
        // The ball's picture comes from the interface's sprites.
        Build(R"({"SphereSprites": {}})");
        RunFrames(1);
    }

    UIPachinko& screen;
};

TEST_F(UIPachinkoTest, TheRewardsPanelGrowsWithEachKindOfRewardAndTheProgressReadsInWholePercents) {
    struct Case {
        int coins, tickets, rvTickets;
        VessaSphereModels sphere;
        float height;
    };
    // Coins alone give 395; tickets add 120, and rvTickets with a ball add 330, so the last case
    // is 395 + 120 + 330 = 845.
    const Case cases[] = {
        {100, 0, 0, VessaSphereModels::none, 395.0f},
        {100, 20, 0, VessaSphereModels::none, 515.0f},
        {100, 0, 1, VessaSphereModels::Apple, 725.0f},
        {100, 20, 1, VessaSphereModels::Apple, 845.0f},
    };
    for (const Case& c : cases) {
        screen.SetPiggyBreakRewards(c.coins, c.tickets, c.rvTickets, c.sphere);
        EXPECT_FLOAT_EQ(screen.BreakRewardsHeight(), c.height) << c.tickets << " " << c.rvTickets;
    }
    // 0.905 has to read 90%, not 91%.
    const std::pair<float, std::string_view> labels[] = {{0.0f, "0%"}, {0.3f, "30%"}, {0.905f, "90%"}, {1.0f, "100%"}};
    for (const auto& [progress, text] : labels) {
        screen.SetProgress(progress);
        EXPECT_EQ(screen.LabelPercent()->text, text);
    }
}

}  // namespace
}  // namespace Vessa
