/*
 * Opens the home screen's small dialogs from their prefabs and checks their texts, colours and
 * buttons. Hear makes an action that adds a word to a shared log, so the order of the words shows
 * which button called what. Tests look up labels and buttons by their path in the prefab, so
 * renaming a node there breaks them.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "flow/home/ScreenGameModesHome.h"
#include "flow/home/ScreenNoCoins.h"
#include "flow/home/ScreenNoInternet.h"
#include "flow/home/ScreenNoTickets.h"
#include "foundation/math/ColorUtils.h"
#include "support/ScreenTest.h"

using namespace Engine;
using namespace Vessa;

namespace {

class HomeDialogsTest : public ScreenTest {};

}  // namespace

TEST_F(HomeDialogsTest, TheModesPriceReadsRedOnlyWhenThePlayerCannotPayIt) {
    auto& screen = Open<ScreenGameModesHome>("Prefabs/_UI/GameModes/ScreenGameModesHome");
    screen.SetActions(Hear("play"));
    const Text& price = TextAt(screen, "Play/Face/Label");
    screen.SetCoinPrice(0, true);
    EXPECT_EQ(price.text, "0");
    EXPECT_EQ(price.color, Color::white);
    screen.SetCoinPrice(1500, false);
    EXPECT_EQ(price.text, "1500");
    EXPECT_EQ(price.color, TelvaneX::ColorUtils::FromHex("FF3F00"));
    // The price is red at this point, yet the button still calls its action: the screen only
    // displays whether the player can pay and leaves the decision to its owner.
    Tap(screen, "Play");
    EXPECT_EQ(heard, std::vector<std::string>{"play"});
}

TEST_F(HomeDialogsTest, TheCoinsOfferedReadInGroupsOfThreeFromTenThousandOn) {
    auto& screen = Open<ScreenNoCoins>("Prefabs/_UI/GameModes/ScreenNoCoins");
    const Text& reward = TextAt(screen, "Panel/Reward/Amount");
    // The separator is a thin space, U+2009. The escape takes exactly four hex digits, so the
    // digits after it belong to the amount. Four digits stay ungrouped, as 9999 shows.
    for (const auto& [amount, shown] : std::vector<std::pair<int, std::string>>{
             {9999, "+9999"}, {12345, "+12\u2009345"}, {1234567, "+1\u2009234\u2009567"}}) {
        screen.SetDetails(amount);
        EXPECT_EQ(reward.text, shown);
    }
}

TEST_F(HomeDialogsTest, TheOffersReportTheirButtonsAndTheWayBackShowsWhenTheOpenerSays) {
    auto& coins = Open<ScreenNoCoins>("Prefabs/_UI/GameModes/ScreenNoCoins");
    auto& tickets = Open<ScreenNoTickets>("Prefabs/_UI/Home/ScreenNoTickets");
    coins.SetActions(Hear("coins claim"), Hear("coins back"));
    tickets.SetActions(Hear("tickets claim"), Hear("tickets back"));
    for (const Component* screen : std::initializer_list<const Component*>{&coins, &tickets}) {
        SCOPED_TRACE(screen->Object().Name());
        // Both ways back start hidden, and only the opener's ShowButtonBack reveals them.
        EXPECT_FALSE(screen->GetTransform().Find("Panel/Back")->Object().IsActiveSelf());
    }
    coins.ShowButtonBack();
    tickets.ShowButtonBack();
    RunSeconds(0.5f);
    Tap(coins, "Panel/Claim");
    Tap(coins, "Panel/Back");
    // The two screens are tapped in opposite orders, so swapped actions would show up in the log.
    Tap(tickets, "Panel/Back");
    Tap(tickets, "Panel/Claim");
    EXPECT_EQ(heard, (std::vector<std::string>{"coins claim", "coins back", "tickets back", "tickets claim"}));
    EXPECT_TRUE(tickets.GetTransform().Find("Panel/Back")->Object().IsActiveSelf());

    // Cleared callbacks leave the buttons deaf.
    coins.SetActions({}, {});
    Tap(coins, "Panel/Claim");
    EXPECT_EQ(heard.size(), 4U);
}

TEST_F(HomeDialogsTest, ContinuingWithoutAConnectionHidesTheWindowFirst) {
    auto& screen = Open<ScreenNoInternet>("Prefabs/_UI/Home/ScreenNoInternet");
    // Starts as true, so the test also fails if the action is never called.
    bool visibleWhenTold = true;
    screen.SetActions({*this, [&] { visibleWhenTold = screen.isVisible; }});
    Tap(screen, "Panel/Continue");
    EXPECT_FALSE(visibleWhenTold);
}
