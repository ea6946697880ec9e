/*
 * Checks the widgets that show amounts, stars, time, lives and levels, along with the text helpers
 * behind them. A test builds or instantiates a widget, sets a value, lets engine time pass and
 * then reads the texts, fills and active flags that a player would see. Sounds and other reactions
 * are followed through the shared UI events, counted by callbacks that the test itself owns. Small
 * lambdas turn a whole widget into a short string, so that one comparison covers all its parts.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "ui/UIPublicEvents.h"
#include "ui/displays/CoinsDisplay.h"
#include "ui/displays/LevelsGroupDisplay.h"
#include "ui/displays/LivesDisplay.h"
#include "ui/displays/Star.h"
#include "ui/displays/StarsDisplay.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/text/AmountFormat.h"
#include "ui/text/Localization.h"
#include "ui/text/TextTimer.h"

using namespace Engine;
using namespace Vessa;
using testing::ElementsAre;

using DisplayTest = EngineTest;

TEST_F(DisplayTest, CoinsCountInAtMostEightStepsEvenWhileTheGameIsPaused) {
    const auto display = Instantiate("UI/Widgets/CoinsDisplay").GetComponent<CoinsDisplay>();
    std::vector<int> steps;
    UIPublicEvents::OnUICoinsAdded.Add(*this, [&] { steps.push_back(display->CurrentValue()); });
    // Runs one count to its end and hands over the amounts seen on the way. The exchange leaves
    // `steps` empty, so the next count starts a new list.
    const auto count = [&](int from, int to) {
        display->SetValue(from);
        display->SetValueAnimated(to, 0.5f);
        RunSeconds(2.0f);
        return std::exchange(steps, {});
    };
    // A count that followed scaled time would never move here, so the steps prove that it runs on
    // unscaled time.
    Time::SetTimeScale(0.0f);
    EXPECT_THAT(count(100, 1100), ElementsAre(225, 350, 475, 600, 725, 850, 975, 1100));
    EXPECT_THAT(count(100, 103), ElementsAre(101, 102, 103));
    // The span of 101 is cut into eight steps of 12.625 and each amount is rounded to the nearest:
    // -1 + 12.625 = 11.625 gives 12, and the second, 24.25, gives 24. A span shorter than eight,
    // as above, goes up by ones.
    EXPECT_THAT(count(-1, 100), ElementsAre(12, 24, 37, 50, 62, 75, 87, 100));
}

TEST_F(DisplayTest, ACountBackToTheAmountShownEndsTheEarlierOne) {
    const auto display = Instantiate("UI/Widgets/CoinsDisplay").GetComponent<CoinsDisplay>();
    display->SetValue(100);
    display->SetValueAnimated(500, 1.0f);
    RunSeconds(0.5f);
    // Half of the first count is still to come. If it were left running, the two seconds below
    // would carry the text on to 500.
    display->SetValueAnimated(100, 0.0f);
    RunSeconds(2.0f);
    EXPECT_EQ(display->text->text, "100");
}

TEST_F(DisplayTest, TicketsRedrawWhenOnlyTheMaximumChanges) {
    const auto display = Build(R"({"Text": {}, "TicketsDisplay": {"text": "."}})").GetComponent<TicketsDisplay>();
    display->SetValue(125, 0);
    // A maximum of zero is left out of the text, so three digits take 26 * 3 + 13 = 91.
    EXPECT_EQ(display->Rect().Width(), 91.0f);
    display->SetValue(125, 10);
    EXPECT_EQ(display->text->text, "125/10");
    display->prefix = "×";
    display->SetValue(125, 0);
    // The sign takes two bytes in UTF-8 but is one letter. Counting bytes would give 26 * 5 + 13 =
    // 143 instead of 117.
    EXPECT_EQ(display->Rect().Width(), 26.0f * 4 + 13) << "It is as wide as its letters, not its bytes";
}

TEST_F(DisplayTest, AStarRowShowsWhatFitsAndPopsInTheRestOneByOne) {
    auto& row = *Build(R"({"Canvas": {}, "StarsDisplay": {"starList": ["A", "B", "C"]}, "children": [
        {"name": "A", "Image": {}, "Star": {}}, {"name": "B", "Image": {}, "Star": {}},
        {"name": "C", "Image": {}, "Star": {}}]})")
                     .GetComponent<StarsDisplay>();
    // Draws the row as three marks: '-' greyed, '.' empty, '/' partly filled, '*' full. Grey is
    // tested first, so a greyed star reads '-' whatever its fill.
    const auto shown = [&] {
        std::string stars;
        for (int number = 1; number <= 3; ++number) {
            const Image& image = *row.GetStar(number).GetComponent<Image>();
            stars += image.greyed ? '-' : image.fillAmount == 0.0f ? '.' : image.fillAmount < 1.0f ? '/' : '*';
        }
        return stars;
    };
    // Counts outside the row are held to its ends: 5 fills all three stars and -1 greys them all.
    for (const auto& [n, stars] : {std::pair{5, "***"}, {-1, "---"}, {2, "**-"}}) {
        row.SetNumberOfStars(n);
        EXPECT_EQ(shown(), stars) << n;
    }
    // With a fraction the missing part is shown by the fill and not by grey: one full star, one
    // partly filled, one empty.
    row.SetNumberOfStars(1.5f);
    EXPECT_EQ(shown(), "*/.");

    int cues = 0;
    UIPublicEvents::OnUIStarAppeared.Add(*this, [&] { ++cues; });
    // One star is there at once, the second is due after 0.2 s and the third 0.5 s later. The
    // checks at 0.3 s and 0.8 s fall just after each of them.
    row.ShowAnimated(1, 3, 0.2f, 0.5f);
    RunSeconds(0.3f);
    EXPECT_EQ(shown(), "**-");
    EXPECT_EQ(cues, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(shown(), "***");
    EXPECT_EQ(cues, 2);
}

TEST_F(DisplayTest, ATimerShowsItsTwoLargestUnitsAndEndsOnce) {
    const SceneObject& label = Build(R"({"Text": {}, "TextTimer": {}})");
    const auto timer = label.GetComponent<TextTimer>();
    int endings = 0;
    timer->SetAction({*this, [&] { ++endings; }});
    // The times carry a little extra so that three frames cannot pull the smaller unit down:
    // 187201 s is two days, four hours and one second, and 11101 s is 3 h 5 min 1 s.
    for (const auto& [seconds, text] :
         {std::pair{187201.0f, "2d 4h"}, {11101.0f, "3h 5m"}, {65.5f, "1:05"}, {0.0f, "-- : --"}}) {
        timer->StartTimer(seconds);
        RunFrames(3);
        EXPECT_EQ(label.GetComponent<Text>()->text, text);
    }
    // A timer started over does not report the earlier run as ended. The run of zero seconds is
    // the one that ends, and its further frames do not report it again.
    EXPECT_EQ(endings, 1);
}

TEST(AmountFormatTest, GroupsAndShortens) {
    EXPECT_EQ(FormatHighAmount(9999), "9999");
    EXPECT_EQ(FormatHighAmount(1002003), "1\u2009002\u2009003");
    // The unit is chosen before rounding, so 999999 becomes 1000K and not 1M. One decimal is kept,
    // with 1.25 rounded up to 1.3, and a zero decimal is dropped.
    for (const auto& [number, text] :
         {std::pair{999, "999"}, {1000, "1K"}, {1250, "1.3K"}, {999999, "1000K"}, {-1500, "-1.5K"}, {2000000, "2M"}}) {
        EXPECT_EQ(FormatCompactNumber(number), text);
    }
}

TEST_F(DisplayTest, TheLevelStripShowsTheGroupOfFourAroundTheCurrentLevel) {
    SceneObject& strip = Build(R"({"Canvas": {}, "children": [{"use": "UI/Widgets/Levels#Group"}]})");
    auto& display = *strip.GetComponentInChildren<LevelsGroupDisplay>();
    // Writes one group per slot, closed by a space: a mark for each look that is switched on, then
    // the number if it is visible. "*6" is the current level 6, and "D" alone is a finished level
    // with its number hidden.
    const auto looks = [&] {
        std::string shown;
        for (const char* slot : {"Slot1", "Slot2", "Slot3", "Slot4"}) {
            const Transform& disc = *strip.GetTransform().FindDescendant(slot)->FindDescendant("Disc");
            for (const auto& [look, mark] : {std::pair{"Done", "D"}, {"Current", "*"}, {"Next", "N"}, {"Coin", "$"}}) {
                if (disc.FindDescendant(look)->Object().IsActiveSelf()) shown += mark;
            }
            if (const Transform& number = *disc.FindDescendant("Number"); number.Object().IsActiveSelf())
                shown += number.Object().GetComponent<Text>()->text;
            shown += ' ';
        }
        return shown;
    };
    display.SetCurrentLevel(6, false, false, true);
    EXPECT_EQ(looks(), "D *6 N7 $8 ");
    EXPECT_EQ(strip.GetTransform().FindDescendant("Title")->Object().GetComponent<Text>()->text, "LEVEL 6");
    RunSeconds(0.3f);
    EXPECT_GT(strip.GetTransform().FindDescendant("Slot2")->FindDescendant("Disc")->LocalScale().x, 1.1f);

    display.SetCurrentLevel(8, true, true, false);
    EXPECT_EQ(looks(), "D D D D ");
    EXPECT_EQ(strip.GetTransform().FindDescendant("Title")->Object().GetComponent<Text>()->text, "BONUS LEVEL 8");
    // No frame has run since the call, so the swollen disc of the earlier level has to be set back
    // within SetCurrentLevel itself.
    EXPECT_EQ(strip.GetTransform().FindDescendant("Slot2")->FindDescendant("Disc")->LocalScale().x, 1.0f);
}

TEST_F(DisplayTest, TheFirstTextTableServesAndLabelsKeepTheirTextWithoutOne) {
    Text& label = *Build(R"({"Text": {"text": "AS DRAWN"}})").GetComponent<Text>();
    // With no table loaded, Localize leaves the label alone and Get returns the fallback that it
    // was passed.
    Localization::Localize(&label, &Localization::txtNoThanks);
    EXPECT_EQ(label.text, "AS DRAWN");
    EXPECT_EQ(Localization::Get(&Localization::txtLevel, "LEVEL"), "LEVEL");

    const auto first = Build(R"({"Localization": {"txtNoThanks": "NOT NOW"}})").GetComponent<Localization>();
    Build(R"({"Localization": {}})");
    // The second table is refused with a logged error, which has to be taken here or the fixture
    // fails the test.
    EXPECT_TRUE(TookError("Duplicate Localization"));
    EXPECT_EQ(Localization::instance, first);
    Localization::Localize(&label, &Localization::txtNoThanks);
    EXPECT_EQ(label.text, "NOT NOW");
    // The JSON sets one text; the fields that it leaves out keep the defaults of the class.
    EXPECT_EQ(first->txtSuperBonus, "SUPER\n    BONUS");
    EXPECT_EQ(first->txt0KeysLeft, "0 KEYS LEFT");
}

TEST_F(DisplayTest, ALifeMoreRisesAsAPlusOneFromItsPlace) {
    auto& lives = *Build(R"({"Canvas": {}, "children": [{"name": "Lives", "LivesDisplay": {
        "displayHelp": "Help", "buttonHelpContinue": "Help/Continue", "text": "Count", "labelTime": "Time",
        "goBoostSpeed": "Speed", "goBoost2X": "Double", "goBoostMax": "Max", "goBoostInfinite": "Endless",
        "plus1Container": "PlusOne"}, "children": [
        {"name": "Help", "UIItem": {}, "children": [{"name": "Continue", "UIButton": {}}]},
        {"name": "Count", "Text": {}}, {"name": "Time", "Text": {}}, {"name": "Endless", "Text": {}},
        {"name": "Speed", "children": [{"Image": {}}, {"Image": {}}]},
        {"name": "Double", "children": [{"Image": {}}, {"Image": {}}]},
        {"name": "Max", "children": [{"Image": {}}, {"Image": {}}]},
        {"name": "PlusOne", "RectTransform": {"position": [0, 60]}, "Text": {"text": "+1"}}]}]})")
                       .GetTransform()
                       .Child(0)
                       .Object()
                       .GetComponent<LivesDisplay>();
    RectTransform& plusOne = RectTransform::Of(lives.GetTransform().FindDescendant("PlusOne")->Object());
    // Tells whether going from one count to the other sends up the "+1". The first wait lets an
    // animation started by the setup call finish. The label is then moved to 0, so a height above
    // 60 after 0.2 s shows that it set off from its own place and not from where it was left.
    const auto rises = [&](int from, int to) {
        lives.SetValue(from, 5);
        RunSeconds(1.5f);
        plusOne.SetAnchoredY(0.0f);
        lives.SetValue(to, 5);
        RunSeconds(0.2f);
        const bool rose = plusOne.Object().IsActiveSelf() && plusOne.AnchoredPosition().y > 60.0f;
        RunSeconds(1.5f);
        EXPECT_FALSE(plusOne.Object().IsActiveSelf());
        return rose;
    };
    EXPECT_TRUE(rises(3, 4));
    // A gain of two does not send up a "+1".
    EXPECT_FALSE(rises(3, 5));
    EXPECT_EQ(lives.GetTransform().FindDescendant("Count")->Object().GetComponent<Text>()->text, "5<size=30>/5</size>");

    // 3725 s is 1 h 2 min 5 s; the label shows minutes and seconds and leaves the hour out.
    lives.SetTime(TimeSpan::FromSeconds(3725));
    EXPECT_EQ(lives.GetTransform().FindDescendant("Time")->Object().GetComponent<Text>()->text, "02:05");
}
