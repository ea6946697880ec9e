/*
 * Drives the screens, labels and buttons of a run as a player would see them. Most tests open a
 * prefab, set its values or callbacks, let simulated time pass or tap a button, and then read
 * texts, colours, scales and active objects. Callbacks made with Hear leave their name in the
 * shared list heard, so the order and number of calls can be compared. Several tests sample an
 * animation frame by frame, while pure formatting and timing functions are called directly with
 * tables of numbers.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Slider.h"
#include "flow/run/ButtonSkip.h"
#include "flow/run/GameStartCountdown.h"
#include "flow/run/InGameCoinPotPopup.h"
#include "flow/run/InGameNotificationHardLevel.h"
#include "flow/run/InGameNotificationLabel.h"
#include "flow/run/InGameSpheres.h"
#include "flow/run/InGameWarningLabel.h"
#include "flow/run/InPickGameCardsPopup.h"
#include "flow/run/LoadingDotsText.h"
#include "flow/run/ScreenGameplayHelp.h"
#include "flow/run/ScreenNoSpheres.h"
#include "flow/run/ScreenNoSpheresES.h"
#include "flow/run/ScreenNoSpheresStep2ES.h"
#include "flow/run/ScreenPause.h"
#include "flow/run/ScreenRevive.h"
#include "support/ScreenTest.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

using namespace Engine;

class RunScreensTest : public ScreenTest {
protected:
    // An object counts as shown if it and its parents are active and, when it carries a UIItem,
    // that item is visible too. Without a UIItem the hierarchy alone decides.
    static bool Shown(const Component& item, std::string_view path) {
        const SceneObject& object = At(item, path).Object();
        const auto ui = object.GetComponent<UIItem>();
        return object.IsActiveInHierarchy() && (!ui || ui->isVisible);
    }
};

TEST_F(RunScreensTest, TheReviveFillEmptiesInFiveSecondsAndThenSkipsOnceUnlessRevivedOrHidden) {
    auto& revive = Open<ScreenRevive>("Prefabs/_UI/Run/ScreenRevive");
    revive.SetActions(Hear("revive"), Hear("skip"));
    RunSeconds(2.5f);
    EXPECT_NEAR(revive.Fill(), 0.5f, 0.02f);
    // 2.5 + 2.6 = 5.1 seconds, just past the five of the fill.
    RunSeconds(2.6f);
    EXPECT_EQ(heard, std::vector<std::string>{"skip"});
    // Longer than another whole fill, so a timer that started over would be heard a second time.
    RunSeconds(6.0f);
    EXPECT_EQ(heard.size(), 1u);

    // Shown again it starts full; a revive at 4.9 s is the only call.
    heard.clear();
    revive.Show(true);
    RunFrames();
    EXPECT_NEAR(revive.Fill(), 1.0f, 0.02f);
    RunSeconds(4.9f);
    Tap(revive, "Revive");
    // Carries the time past the five seconds, where the skip would have come had the revive not
    // stopped it.
    RunSeconds(1.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"revive"});

    // A skip while the fill runs leaves it running until the owner hides the screen, which then never times out.
    heard.clear();
    revive.Show(true);
    RunSeconds(1.0f);
    Tap(revive, "Skip");
    RunSeconds(1.0f);
    // Two seconds in, the fill is near 0.6. Had the tap stopped it after one second, it would
    // still stand near 0.8.
    EXPECT_LT(revive.Fill(), 0.7f);
    revive.Hide(true);
    // About three seconds were left when the screen was hidden, so five are enough to show that no
    // second skip follows.
    RunSeconds(5.0f);
    EXPECT_EQ(heard, std::vector<std::string>{"skip"});
}

TEST_F(RunScreensTest, TheReviveFillGreysWhileItsButtonCannotBePressed) {
    auto& revive = Open<ScreenRevive>("Prefabs/_UI/Run/ScreenRevive");
    UIButton& button = *At(revive, "Revive").Object().GetComponent<UIButton>();
    // A reference to the live image, so the checks below see its present colour, while the colour
    // above is kept as a copy.
    const Image& fill = *At(revive, "Revive/Face/Fill").Object().GetComponent<Image>();
    const Color enabled = fill.color;
    button.SetInteractable(false);
    RunFrames();
    EXPECT_NE(fill.color, enabled);
    button.SetInteractable(true);
    RunFrames();
    EXPECT_EQ(fill.color, enabled);
}

TEST_F(RunScreensTest, ThePauseOffersQuitAndRestartOnlyWithTheirActions) {
    Build(R"({"Localization": {}})");
    SceneObject& root = Build(R"({"Canvas": {}, "children": [{"use": "Prefabs/_UI/Run/ScreenPause"}]})");
    RunFrames();
    auto& pause = *root.GetComponentInChildren<ScreenPause>(true);
    // The campaign's pause has neither; nor does its template.
    pause.SetActions(Hear("resume"), {}, {}, Hear("sound"), {});
    pause.Show(true);
    RunFrames();
    // Music has no action here; tapping it must do no harm and adds nothing to the list below.
    Tap(pause, "Music");
    Tap(pause, "Sound");
    Tap(pause, "Resume");
    EXPECT_EQ(heard, (std::vector<std::string>{"sound", "resume"}));
    EXPECT_EQ(At(pause, "Resume/Face/Label").Object().GetComponent<Text>()->text, "CONTINUE");
}

TEST_F(RunScreensTest, RestartComesUpTwoSecondsAfterEachShowingOfTheOutOfBallsDialog) {
    auto& dialog = Open<ScreenNoSpheres>("Prefabs/_UI/Run/ScreenNoSpheres");
    EXPECT_FALSE(Shown(dialog, "Restart"));
    // The delay must start over with each showing. 1.5 seconds before the hiding and 1.5 after the
    // return would make 3 if they were added up, yet Restart stays away until the second showing
    // alone has passed 2.
    RunSeconds(1.5f);
    dialog.Hide(true);
    RunSeconds(2.0f);
    dialog.Show(true);
    RunSeconds(1.5f);
    EXPECT_FALSE(Shown(dialog, "Restart"));
    RunSeconds(1.0f);
    EXPECT_TRUE(Shown(dialog, "Restart"));
    EXPECT_EQ(At(dialog, "Refill/Face/Label").Object().GetComponent<Text>()->text, "REFILL NOW!");
}

TEST_F(RunScreensTest, TheBoostDialogsPriceTheClaimAndTiltAndFillTheirBar) {
    auto& first = Open<ScreenNoSpheresES>("Prefabs/_UI/Run/ScreenNoSpheresES");
    const auto& claim = *At(first, "Claim").Object().GetComponent<UIButton>();
    EXPECT_FALSE(Shown(first, "Continue"));
    // Continue is held back at first and comes up within half a second of opening.
    RunSeconds(0.5f);
    EXPECT_TRUE(Shown(first, "Continue"));
    first.SetDetails(150, false);
    EXPECT_EQ(At(first, "Claim/Face/Label").Object().GetComponent<Text>()->text, "150");
    // Too few coins block the claim and bring up the hint; the price is shown all the same.
    EXPECT_FALSE(claim.IsInteractable());
    EXPECT_TRUE(At(first, "NotEnoughCoins").Object().IsActiveSelf());
    first.SetDetails(150, true);
    EXPECT_TRUE(claim.IsInteractable());
    EXPECT_FALSE(At(first, "NotEnoughCoins").Object().IsActiveSelf());

    auto& second = Open<ScreenNoSpheresStep2ES>("Prefabs/_UI/Run/ScreenNoSpheresStep2ES");
    const Slider& slider = *At(second, "Progress/Slider").Object().GetComponent<Slider>();
    Transform& tilt = At(second, "Progress");
    // A bar at 0 percent still shows a tenth of its length. The value is read straight after the
    // reset, with no frame between, so the reset has to set the slider itself.
    for (const auto& [percent, value] : {std::pair{0, 0.1f}, std::pair{100, 1.0f}}) {
        second.SetDetails(percent, 3, "");
        second.ResetProgressAni();
        EXPECT_NEAR(slider.Value(), value, 1e-5f);
    }
    second.SetProgressIncline(2.0f);
    EXPECT_NEAR(Math::EulerAngles(tilt.Rotation()).z, 12.0f, 1e-3f);
    // A negative incline does not tip the bar the other way but brings it back to level.
    second.SetProgressIncline(-1.0f);
    EXPECT_NEAR(Math::EulerAngles(tilt.Rotation()).z, 0.0f, 1e-3f);
    second.SetRewardDetails(LivesRewardType::BoostInfinite, 90);
    EXPECT_EQ(At(second, "Title").Object().GetComponent<Text>()->text, "GET INFINITE BALLS FOR 1 MIN 30 SEC");
}

TEST_F(RunScreensTest, ABoostsTitleTellsMinutesAndSecondsWithinTheHour) {
    using T = LivesRewardType;
    // Parts that are zero are left out: 60 seconds have no SEC and 45 no MIN. Minutes are counted
    // within the hour, so 3600 seconds leave 0 minutes and 0 seconds and the title has no time at
    // all. A type without words of its own gives just the time, with the space in front.
    const struct {
        T type;
        int seconds;
        const char* title;
    } cases[] = {
        {T::BoostInfinite, 90, "GET INFINITE BALLS FOR 1 MIN 30 SEC"},
        {T::BoostSpeed, 60, "TURBO TIMER 1 MIN"},
        {T::Boost2X, 3600, "DOUBLE BALLS"},
        {T::BoostMax, 0, "10 MAX BALLS"},
        {T::BoostMax, 45, "10 MAX BALLS 45 SEC"},
        {T::Life, 30, " 30 SEC"},
    };
    for (const auto& [type, seconds, title] : cases)
        EXPECT_EQ(ScreenNoSpheresStep2ES::RewardTitle(type, seconds), title) << seconds;
}

TEST_F(RunScreensTest, TheStopsCardsShowTheirAmountAndOnlyTheClaimsTheyAreGiven) {
    auto& pot = Open<InGameCoinPotPopup>("Prefabs/_UI/Run/CoinPotPopup");
    pot.SetDetails(150);
    EXPECT_EQ(At(pot, "Card/Amount/Label").Object().GetComponent<Text>()->text, "+150");
    pot.SetAction(Hear("pot"));
    Tap(pot, "Claim");
    // An empty action replaces the earlier one, so the second tap leaves the list at a single
    // entry.
    pot.SetAction({});
    Tap(pot, "Claim");
    EXPECT_EQ(heard, std::vector<std::string>{"pot"});

    auto& cards = Open<InPickGameCardsPopup>("Prefabs/_UI/Run/PickGameCardsPopup");
    // A claim without an action has its button switched off, and setting the actions again decides
    // anew for both.
    cards.SetAction({}, Hear("free"));
    EXPECT_FALSE(At(cards, "Buttons/Claim").Object().IsActiveSelf());
    EXPECT_TRUE(At(cards, "Buttons/ClaimFree").Object().IsActiveSelf());
    Tap(cards, "Buttons/ClaimFree");
    cards.SetAction({}, {});
    EXPECT_FALSE(At(cards, "Buttons/ClaimFree").Object().IsActiveSelf());
    // The list still holds the call from the coin pot, so just the last entry is looked at.
    EXPECT_EQ(heard.back(), "free");
}

TEST_F(RunScreensTest, TheSkipShowsFreeForTheFirstSkipAndAWobblingCardForAHeldOne) {
    auto& skip = Open<ButtonSkip>("Prefabs/_UI/Run/SkipButton");
    const auto active = [&](std::string_view path) { return At(skip, path).Object().IsActiveSelf(); };
    // The first skip is free even though a card is held, so neither the ticket nor the card is
    // shown.
    skip.SetFree(true, true);
    EXPECT_TRUE(active("Face/Free"));
    EXPECT_FALSE(active("Face/Ticket"));
    EXPECT_FALSE(active("Face/FreeCard"));

    skip.SetFree(false, true);
    EXPECT_FALSE(active("Face/Free"));
    EXPECT_TRUE(active("Face/Ticket"));
    EXPECT_TRUE(active("Face/FreeCard"));
    Transform& card = At(skip, "Face/FreeCard");
    float widest = 0.0f;
    bool tipped = false;
    // 126 frames at 60 a second make the 2.1 seconds, so the loop meets the widest scale and the
    // tilt wherever in the round it starts.
    for (int frame = 0; frame < 126; ++frame) {  // one round of 2.1 s
        RunFrames();
        widest = std::max(widest, card.LocalScale().x);
        // Remembers whether the card was more than 3 degrees away from 16 in at least one frame; a
        // card that merely grew would not pass.
        tipped = tipped || std::abs(Math::EulerAngles(card.LocalRotation()).z - 16.0f) > 3.0f;
    }
    EXPECT_NEAR(widest, 0.39f, 0.005f);
    EXPECT_TRUE(tipped);

    // Taking the card away must also undo the wobble's scale, whatever frame the loop ended on.
    skip.SetFree(false, false);
    EXPECT_NEAR(card.LocalScale().x, ButtonSkip::cardScale, 1e-5f);
    EXPECT_FALSE(active("Face/FreeCard"));
}

TEST_F(RunScreensTest, TheWarningBlinksThreeTimesAndHidesItselfAfterThreeAndAHalfSeconds) {
    auto& warning = Open<InGameWarningLabel>("Prefabs/_UI/Run/WarningLabel");
    warning.SetLabel("NO INTERNET\nCONNECTION", Color{1.0f, 0.0f, 0.0f, 1.0f});
    warning.Show(false);
    const Text& label = *At(warning, "Label").Object().GetComponent<Text>();
    // Collects the alpha at each turning point: the start, every low and high, and the value at
    // the end.
    std::vector<float> turns{label.color.a};
    float last = label.color.a;
    bool falling = true;
    // The cap of 400 frames is well over the 3.5 seconds and keeps the loop from running on if the
    // label does not hide.
    for (int frame = 0; frame < 400 && warning.isVisible; ++frame) {
        RunFrames();
        const float alpha = label.color.a;
        // While falling, a rise is a turn; while rising, a fall is one. Changes up to 0.0001 are
        // taken as standing still. The turn itself lies one frame back, so the previous alpha is
        // stored.
        if ((alpha > last + 1e-4f) == falling && std::abs(alpha - last) > 1e-4f) {
            turns.push_back(last);
            falling = !falling;
        }
        last = alpha;
        EXPECT_EQ(label.outline, 0.0f);
    }
    turns.push_back(last);
    // Three blinks give 1, 0.2, 1, 0.2, 1, 0.2, 1 and then the last value before hiding, eight in
    // all. The loop below leaves that last one out.
    ASSERT_EQ(turns.size(), 8u);
    for (std::size_t i = 0; i + 1 < turns.size(); ++i) EXPECT_NEAR(turns[i], i % 2 == 0 ? 1.0f : 0.2f, 0.03f) << i;
    EXPECT_FALSE(warning.isVisible);
    EXPECT_FLOAT_EQ(warning.Duration(), 3.5f);
}

TEST_F(RunScreensTest, TheCountdownWordRisesSwellsAndFades) {
    SceneObject& root = Build(R"({"Canvas": {}, "children": [{"use": "Prefabs/_UI/Run/StartCountdown"}]})");
    RunFrames();
    auto& countdown = *root.GetComponentInChildren<GameStartCountdown>(true);
    const Text& label = *countdown.GetComponent<Text>();
    const RectTransform& rect = *countdown.GetComponent<RectTransform>();
    // The height is 250 + 150 * value and the scale 1 + value, so 0.93 gives 389.5 and 1.93. An
    // alpha of 0.7 there fits a fade over the last tenth: 0.07 / 0.1. The outline is there in the
    // rows where the word can be seen.
    const struct {
        float value, alpha, y, scale;
        bool outline;
    } cases[] = {{0.0f, 0.0f, 250.0f, 1.0f, false},
                 {0.5f, 1.0f, 325.0f, 1.5f, true},
                 {1.0f, 0.0f, 400.0f, 2.0f, false},
                 {0.93f, 0.7f, 389.5f, 1.93f, true}};
    for (const auto& [value, alpha, y, scale, outline] : cases) {
        // Read back at once, without a frame, so the look must follow from the value alone.
        countdown.SetTransition(value);
        EXPECT_NEAR(label.color.a, alpha, 1e-4f) << value;
        EXPECT_NEAR(rect.AnchoredPosition().y, y, 1e-3f) << value;
        EXPECT_NEAR(countdown.GetTransform().LocalScale().x, scale, 1e-4f) << value;
        EXPECT_EQ(label.outline > 0.0f, outline) << value;
    }
}

TEST_F(RunScreensTest, LoadingDotsCountToThreeOnRealTimeAndStartAgainWhenEnabled) {
    SceneObject& root = Build(R"({"Text": {}, "LoadingDotsText": {"prefix": "WAIT"}})");
    const Text& label = *root.GetComponent<Text>();
    EXPECT_EQ(label.text, "WAIT ");
    std::vector<std::string> seen;
    // Only changes of the text are recorded, up to the fifth, which shows the dots going back to
    // none after three. Sixty frames are the limit for all of it.
    for (int frame = 0; frame < 60 && seen.size() < 5; ++frame) {
        RunFrames();
        if (seen.empty() || seen.back() != label.text) seen.push_back(label.text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"WAIT ", "WAIT .", "WAIT . .", "WAIT . . .", "WAIT "}));
    // Four steps fit into those sixty frames, so a quarter of a second should bring up a dot for
    // the enabling to clear.
    RunSeconds(0.25f);
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(label.text, "WAIT ");
}

TEST_F(RunScreensTest, TheHintsHandPointsFromTheBallToTheTargetOnTheScreen) {
    // Straight up and straight down both give 90 degrees, and a target on the ball itself gives 0.
    // In the row with the other depth, 10 in depth against 100 sideways is 5.71 degrees, the
    // distance of -174.29 from -180.
    const struct {
        Vector3 target;
        float angle;
    } cases[] = {{{100, 0, 5}, 0.0f},    {{0, 100, 5}, 90.0f},     {{0, -100, 5}, 90.0f},
                 {{-100, 0, 5}, 180.0f}, {{100, 0, -5}, -174.29f}, {{0, 0, 5}, 0.0f}};
    for (const auto& [target, angle] : cases)
        EXPECT_NEAR(ScreenGameplayHelp::AngleBetween({0, 0, 5}, target), angle, 0.01f) << target.x << " " << target.y;
    EXPECT_EQ(ScreenGameplayHelp::HandAlphaAt(0.0f), 0.0f);
    // Half visible at 0.05, the hand is fully there by 0.5 and gone again at 1.
    EXPECT_NEAR(ScreenGameplayHelp::HandAlphaAt(0.05f), 0.5f, 1e-5f);
    EXPECT_EQ(ScreenGameplayHelp::HandAlphaAt(0.5f), 1.0f);
    EXPECT_EQ(ScreenGameplayHelp::HandAlphaAt(1.0f), 0.0f);
}

TEST_F(RunScreensTest, ALaterBallCountCancelsOneStillWaiting) {
    auto& row = Open<InGameSpheres>("Prefabs/_UI/Run/LivesRow");
    // Writes the row as text, x for a slot whose empty mark is on and o for an occupied one, so
    // three balls of five read oooxx.
    const auto slots = [&] {
        std::string marks;
        for (int i = 0; i < 5; ++i)
            marks += At(row, fmt::format("Slot{}/Empty", i)).Object().IsActiveSelf() ? 'x' : 'o';
        return marks;
    };
    row.SetOccupiedSlots(3, 0.0f);
    EXPECT_EQ(slots(), "oooxx");
    // The change to 2 would come after 0.666 seconds. The immediate 4 has to drop it, or the row
    // would read ooxxx after the second that follows.
    row.SetOccupiedSlots(2, 0.666f);
    row.SetOccupiedSlots(4, 0.0f);
    RunSeconds(1.0f);
    EXPECT_EQ(slots(), "oooox");
    row.SetOccupiedSlots(1, 0.666f);
    // 0.5 seconds is short of the 0.666 and the row stands; with 0.3 more it is 0.8 and the change
    // has come.
    RunSeconds(0.5f);
    EXPECT_EQ(slots(), "oooox");
    RunSeconds(0.3f);
    EXPECT_EQ(slots(), "oxxxx");
}

// The run's words and the hard-level banner are timed by overlapping steps; each must end when its last beat does.
TEST_F(RunScreensTest, TheRunsWordsAndTheHardLevelBannerHideThemselvesAfterTheirLastBeat) {
    // Counts the frames until the item hides itself and turns them into seconds, calling eachFrame
    // after every frame, the hiding one included. It gives up after ten seconds, so an item that
    // stays visible fails the check on its time instead of hanging the test.
    const auto secondsShown = [this](const UIItem& item, const std::function<void()>& eachFrame) {
        int frames = 0;
        for (; item.isVisible && frames < 10 * Time::stepsPerSecond; ++frames) {
            RunFrames();
            eachFrame();
        }
        return static_cast<float>(frames) / static_cast<float>(Time::stepsPerSecond);
    };
    constexpr float frame = 1.0f / Time::stepsPerSecond;

    auto& words = Open<InGameNotificationLabel>("Prefabs/_UI/Run/Notification");
    const Text& label = *At(words, "Label").Object().GetComponent<Text>();
    for (const bool big : {false, true}) {
        big ? words.ShowBig() : words.Show(false);
        const float shown = secondsShown(words, [&] {
            // Once the word has faded to 0.9 or less, its outline must be gone.
            if (label.color.a <= 0.9f) {
                EXPECT_EQ(label.outline, 0.0f) << big;
            }
        });
        EXPECT_NEAR(shown, 0.8f, 2 * frame) << big;
        // The scale is read after hiding, so it is the one the animation ended on: five times the
        // size for the big word.
        EXPECT_NEAR(words.GetTransform().LocalScale().x, big ? 5.0f : 1.0f, 0.01f) << big;
    }

    auto& banner = Open<InGameNotificationHardLevel>("Prefabs/_UI/Run/HardLevelBanner");
    banner.Show(false);
    const Text& title = *At(banner, "Plate/Label").Object().GetComponent<Text>();
    const CanvasGroup& plate = *banner.GetComponent<CanvasGroup>();
    float elapsed = 0.0f;
    const float shown = secondsShown(banner, [&] {
        elapsed += frame;
        // Elapsed time grows by one frame at a time, and a window of half a frame to either side
        // picks out the frame at 1.2 seconds, when plate and title are both fully visible.
        if (std::abs(elapsed - 1.2f) < frame / 2) {
            EXPECT_NEAR(plate.alpha, 1.0f, 0.01f);
            EXPECT_NEAR(title.color.a, 1.0f, 0.01f);
        }
        // The plate has gone while the words still fade.
        if (std::abs(elapsed - 1.9f) < frame / 2) {
            EXPECT_NEAR(plate.alpha, 0.0f, 0.01f);
            EXPECT_GT(title.color.a, 0.2f);
        }
    });
    // The three spans add up to 3.266 seconds, with two frames allowed for where the steps fall.
    EXPECT_NEAR(shown, 1.6f + 0.666f + 1.0f, 2 * frame);
}

}  // namespace
}  // namespace Vessa
