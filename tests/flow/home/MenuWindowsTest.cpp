// The menu's windows that no flow of the game opens yet: what their buttons answer, and what they show.

#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "flow/analytics/ConsentErrorWindow.h"
#include "flow/analytics/ConsentWindow.h"
#include "flow/garage/HelpChangeSphereWindow.h"
#include "flow/garage/SelectSphereWindow.h"
#include "flow/garage/SphereDisplay.h"
#include "flow/home/UnlockAllLevelsWindow.h"
#include "flow/run/ScreenLivesBoostOffer.h"
#include "flow/worlds/UIEnvironmentItem.h"
#include "support/ScreenTest.h"
#include "ui/rewards/UILifeBoostRenderer.h"

namespace Vessa {
namespace {

using namespace Engine;

class MenuWindowsTest : public ScreenTest {
protected:
    /// An action that writes down whether `window` was still visible when it was called.
    Action<> HearVisible(const UIItem& window, std::string word) {
        // Visibility is read when the action runs, not when it is made, so the word tells whether
        // the window closed before or after it called. The window is held by reference and has to
        // outlive the action.
        return {*this, [this, &window, word = std::move(word)] {
                    heard.push_back(word + (window.isVisible ? " open" : " closed"));
                }};
    }

    static bool Shown(const Component& item, std::string_view path) {
        const auto ui = At(item, path).Object().GetComponent<UIItem>();
        // An item that fades out can be hidden while its object is still active, so both are
        // checked. Nodes without a UIItem are judged by their active state alone.
        return At(item, path).Object().IsActiveInHierarchy() && (!ui || ui->isVisible);
    }
};

TEST_F(MenuWindowsTest, AnOkLeavesItsWindowToTheOwnerAndACloseClosesBeforeItTells) {
    auto& consent = Open<ConsentWindow>("Prefabs/_UI/Home/ConsentWindow");
    Tap(consent, "Panel/Ok");  // no listener yet: nothing happens
    consent.SetListeners(HearVisible(consent, "consent"));
    Tap(consent, "Panel/Ok");
    // The policy button must not count as consent: the log below holds a single entry for this
    // window.
    Tap(consent, "Panel/Policy");

    auto& error = Open<ConsentErrorWindow>("Prefabs/_UI/Home/ConsentErrorWindow");
    // No listener was set here, and this window closes itself on Ok, unlike the consent window,
    // which stays open until its owner hides it.
    Tap(error, "Panel/Ok");

    auto& help = Open<HelpChangeSphereWindow>("Prefabs/_UI/Garage/HelpChangeSphereWindow");
    help.SetListeners(HearVisible(help, "help"));
    Tap(help, "Panel/Ok");

    auto& select = Open<SelectSphereWindow>("Prefabs/_UI/Garage/SelectSphereWindow");
    select.SetListeners(HearVisible(select, "select"));
    Tap(select, "Panel/Close");

    auto& unlock = Open<UnlockAllLevelsWindow>("Prefabs/_UI/Home/UnlockAllLevelsWindow");
    unlock.SetListeners(HearVisible(unlock, "unlock"), HearVisible(unlock, "unlock close"));
    Tap(unlock, "Panel/Unlock");
    Tap(unlock, "Panel/Close");

    EXPECT_EQ(heard, (std::vector<std::string>{"consent open", "help open", "select closed", "unlock open",
                                               "unlock close closed"}));
    EXPECT_TRUE(consent.isVisible);
    EXPECT_FALSE(error.isVisible);
    // Gives the fades time to end, so the check covers the objects themselves and not only the
    // visible flag.
    RunSeconds(1.0f);
    EXPECT_TRUE(consent.Object().IsActiveInHierarchy());
    EXPECT_FALSE(error.Object().IsActiveInHierarchy());
}

TEST_F(MenuWindowsTest, ABallAnswersItsTapsOnlyWhileItIsEnabled) {
    auto& select = Open<SelectSphereWindow>("Prefabs/_UI/Garage/SelectSphereWindow");
    SphereDisplay& ball = *At(select, "Ball2").Object().GetComponent<SphereDisplay>();
    // Fires the button's event directly, without going through a pointer, so a disabled ball has
    // to stop listening to stay silent.
    const auto tap = [&] { ball.Object().GetComponent<Button>()->onClick(); };
    ball.SetActions(Hear("picked"));
    tap();
    ball.Object().SetActive(false);
    tap();
    ball.Object().SetActive(true);
    // Switching off and on repeatedly must leave exactly one listener. If each enable added
    // another, the last tap would log more than one word. The action itself survives being
    // disabled.
    ball.Object().SetActive(false);
    ball.Object().SetActive(true);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"picked", "picked"}));
    EXPECT_EQ(&ball.SphereContainer(), &At(ball, "Sphere"));
}

TEST_F(MenuWindowsTest, TheBoostOffersWayBackComesTwoSecondsOnEvenWhileTheGameStandsStill) {
    // With the scale at zero, scaled game time does not advance, so a wait measured in it would
    // never end. The offer has to count real time.
    Time::SetTimeScale(0.0f);
    auto& offer = Open<ScreenLivesBoostOffer>("Prefabs/_UI/Lives/ScreenLivesBoostOffer");
    offer.SetActions(Hear("claim"), Hear("back"));
    offer.SetDetails(static_cast<int>(LivesRewardType::BoostSpeed), 3725);
    EXPECT_FALSE(Shown(offer, "Panel/Back"));
    // The checks at 1.9 s and 2.1 s bracket the two seconds closely, so a change to the delay has
    // to be made here too.
    RunSeconds(1.9f);
    EXPECT_FALSE(Shown(offer, "Panel/Back"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Shown(offer, "Panel/Back"));

    // 3725 s is one hour, two minutes and five seconds, of which the label keeps the last two.
    EXPECT_EQ(TextAt(offer, "Panel/Well/Time/Label").text, "2:05");  // the hour is dropped
    EXPECT_EQ(TextAt(offer, "Panel/Well/Title").text, "TURBO TIMER");
    const auto& boost = *At(offer, "Panel/Well/Boost").Object().GetComponent<UILifeBoostRenderer>();
    EXPECT_EQ(boost.Shown(), LivesRewardType::BoostSpeed);
    EXPECT_EQ(At(offer, "Panel/Well/Disc").Object().GetComponent<Image>()->color,
              ScreenLivesBoostOffer::GetBgColor(static_cast<int>(LivesRewardType::BoostSpeed)));
    Tap(offer, "Panel/Claim");
    Tap(offer, "Panel/Back");
    EXPECT_EQ(heard, (std::vector<std::string>{"claim", "back"}));

    // Shown again, the way back hides at once and waits anew; hidden, the medal goes.
    RunSeconds(1.0f);
    offer.Hide(true);
    offer.Show(true);
    // If the first wait carried over, the button would be back by now, since only a fresh wait of
    // two seconds is still running at 1.5 s.
    RunSeconds(1.5f);
    EXPECT_FALSE(Shown(offer, "Panel/Back"));
    offer.Hide(true);
    // This reads the medal's own flag, so it must be switched off itself and not merely sit under
    // a hidden window.
    EXPECT_FALSE(boost.Object().IsActiveSelf());
    // Now 2.5 s have passed since the offer was last shown, and the wait begun then must not bring
    // the button back on a hidden window.
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown(offer, "Panel/Back"));
    // The scale is set through a static call, not on an object of this test, so it is put back at
    // the end.
    Time::SetTimeScale(1.0f);
}

TEST_F(MenuWindowsTest, ABoostsDetailsByItsType) {
    struct Case {
        LivesRewardType type;
        int seconds;
        std::string title;
        std::string time;
    };
    // Minutes have no leading zero and seconds have two digits. Whole hours drop out, so 7200 s
    // reads 0:00, and 605 s reads 10:05. A type that is no boost, such as Life, has an empty
    // title.
    for (const Case& row : {Case{LivesRewardType::Boost2X, 90, "DOUBLE BALLS", "1:30"},
                            Case{LivesRewardType::BoostMax, 59, "10 MAX BALLS", "0:59"},
                            Case{LivesRewardType::BoostInfinite, 7200, "INFINITE BALLS", "0:00"},
                            Case{LivesRewardType::Life, 605, "", "10:05"}}) {
        EXPECT_EQ(ScreenLivesBoostOffer::GetTitle(static_cast<int>(row.type)), row.title);
        EXPECT_EQ(ScreenLivesBoostOffer::DurationText(row.seconds), row.time);
    }
    // Grey is the fallback colour for a type that is not a boost, so each boost must have one that
    // differs from it.
    const Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    EXPECT_EQ(ScreenLivesBoostOffer::GetBgColor(static_cast<int>(LivesRewardType::Ticket)), grey);
    for (const LivesRewardType boost : {LivesRewardType::BoostSpeed, LivesRewardType::Boost2X,
                                        LivesRewardType::BoostMax, LivesRewardType::BoostInfinite}) {
        EXPECT_NE(ScreenLivesBoostOffer::GetBgColor(static_cast<int>(boost)), grey);
    }
}

TEST_F(MenuWindowsTest, AWorldCardShowsTheOneWayOnThatFitsItAndAnswersWithItsWorld) {
    // The number set here over the prefab's own is the world that the card passes to its actions.
    SceneObject& root = Build(R"({"Canvas": {}, "children": [{"use": "Prefabs/_UI/WorldsCollection/UIEnvironmentItem",
                                  "UIEnvironmentItem": {"environment": 4}}]})");
    RunFrames();
    UIEnvironmentItem& card = *root.GetComponentInChildren<UIEnvironmentItem>();
    card.SetActions({*this, [this](int world) { heard.push_back(fmt::format("select {}", world)); }},
                    {*this, [this](int world) { heard.push_back(fmt::format("buy {}", world)); }},
                    {*this, [this](int world) { heard.push_back(fmt::format("try {}", world)); }});
    // What shows, in the order: selected label, select, buy, try.
    const auto showing = [&] {
        return std::vector<bool>{Shown(card, "Selected"), Shown(card, "Select"), Shown(card, "Buy"),
                                 Shown(card, "Try")};
    };
    // Kept apart from what shows, because a buy button can be on display and still take no taps.
    const auto buyable = [&] { return At(card, "Buy").Object().GetComponent<UIButton>()->IsInteractable(); };

    card.SetBuyable(2500, true, false);
    EXPECT_EQ(showing(), (std::vector<bool>{false, false, true, true}));
    EXPECT_TRUE(buyable());
    EXPECT_EQ(TextAt(card, "Buy/Face/Label").text, "2500");
    // With the flags the other way round the price stays in view, but the button is disabled and
    // the selected label takes the place of Try.
    card.SetBuyable(1200, false, true);
    EXPECT_EQ(showing(), (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(buyable());
    EXPECT_EQ(TextAt(card, "Buy/Face/Label").text, "1200");
    // Each call from here on sets the whole state, so whatever the call before it left showing has
    // to disappear.
    card.SetSelectable();
    EXPECT_EQ(showing(), (std::vector<bool>{false, true, false, false}));
    card.SetSeleted();
    EXPECT_EQ(showing(), (std::vector<bool>{true, false, false, false}));
    card.HideDetails();
    EXPECT_EQ(showing(), (std::vector<bool>{false, false, false, false}));

    // All the buttons are hidden by now, but Tap still reaches their actions. This checks only the
    // wiring: each one hands over world 4.
    for (const char* button : {"Select", "Buy", "Try"}) Tap(card, button);
    EXPECT_EQ(heard, (std::vector<std::string>{"select 4", "buy 4", "try 4"}));
}

}  // namespace
}  // namespace Vessa
