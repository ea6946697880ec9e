/*
 * Walks through the account panel as a player would, finding objects by name and taking their
 * presence or absence as the panel's state. The steps depend on one another: Connect shows once
 * the publisher has started, and connecting brings the offer of the account's name.
 */
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "flow/account/LeaderboardView.h"
#include "flow/account/PlatformAccountSettingsGUI.h"
#include "progress/economy/Economy.h"
#include "services/PublisherFixture.h"
#include "services/account/PlatformAccount.h"

namespace {

using namespace Vessa;
using Engine::Scene::Find;

class PlatformAccountPanelTest : public PublisherFixture {
protected:
    // The button must be there, as the result of Find is used unchecked. The second that follows
    // gives the panel time to respond.
    void Press(std::string_view name) {
        Find(name)->GetComponent<Engine::Button>()->onClick();
        RunSeconds(1.0f);
    }
};

TEST_F(PlatformAccountPanelTest, ConnectsOffersTheAccountsNameAndOpensTheLeaderboard) {
    Economy economy;
    economy.Debug_GetUserInvetory().lastUnlockedLevel = 8;
    economy.SetPlayerName("Ada");
    PlatformAccount::Bind(economy);
    LeaderboardView::Install();
    std::string shownName;
    Build(R"({"Canvas": {}, "children": [{"use": "Prefabs/_UI/Account/PlatformAccountPanel"}]})")
        .GetComponentInChildren<PlatformAccountSettingsGUI>()
        ->OnPlayerNameChanged.Add(*this, [&](const std::string& name) { shownName = name; });
    EXPECT_FALSE(Find("Connect"));

    StartPublisher();
    Press("Connect");
    // Connecting alone leaves the player's name as it was; it takes the next press to change it.
    EXPECT_EQ(economy.GetPlayerName(), "Ada");
    Press("UseName");
    EXPECT_EQ(shownName, economy.GetPlayerName());
    EXPECT_FALSE(Find("UseName"));

    Press("Leaderboard");
    // One less than the last unlocked level, 8.
    EXPECT_EQ(Find("Score")->GetComponent<Engine::Text>()->text, "7");
    Press("Close");
    EXPECT_FALSE(Find("Score"));
}

}  // namespace
