/*
 * Taps one offer button three times in each of two showings and checks that a showing reports one
 * impression and one ticket click, in that order, however often it is tapped.
 */
#include "engine/canvas/controls/Button.h"
#include "support/EngineTest.h"
#include "ui/rewards/RewardedAdButton.h"

using namespace Engine;

using RewardedAdButtonTest = EngineTest;

TEST_F(RewardedAdButtonTest, ReportsOneImpressionAndOneTapForEachShowing) {
    RewardedAdButton::reportsImpressions = true;
    std::vector<RVButtonAction> reports;
    RewardedAdButton::OnRVButtonAction.Add(
        *this, [&](RewardedAdButton&, RVButtonAction action) { reports.push_back(action); });
    SceneObject& offer = Instantiate("UI/Widgets/OfferButton");
    for (int showing = 0; showing < 2; ++showing) {
        offer.SetActive(true);
        // Six taps in all must leave just two ClickTicket entries, so the count starts afresh with
        // the second SetActive(true).
        for (int tap = 0; tap < 3; ++tap) {
            offer.GetComponent<Button>()->onClick();
            RunFrames();
        }
        offer.SetActive(false);
    }
    using enum RVButtonAction;
    EXPECT_THAT(reports, testing::ElementsAre(Impression, ClickTicket, Impression, ClickTicket));
}
