/*
 * Lets show and hide transitions and highlight animations run through simulated time and checks
 * their events, alpha, position and scale. Each test builds a small canvas from JSON, brings the
 * component to a known state with JumpTo or Stop, starts it and reads the result after some time.
 * The waits are chosen to end inside a delay or midway through a movement, so a changed duration
 * needs new waits.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/transitions/UIHighlightAnimation.h"
#include "ui/transitions/UISHTSlideWithAlpha.h"

using namespace Engine;

using TransitionTest = EngineTest;

TEST_F(TransitionTest, AShowWaitsForItsDelayAndAHideTakesOnlyTheTimeLeft) {
    SceneObject& item = Build(R"({"Canvas": {}, "children": [{"name": "Item", "UISHTAlpha": {"showDelay": 0.2}}]})")
                            .GetTransform()
                            .Child(0)
                            .Object();
    auto& transition = *item.GetComponent<UIShowHideTransition>();
    std::string events;
    transition.OnShowStarted.Add(*this, [&] { events += "shown "; });
    transition.OnShowFinished.Add(*this, [&] { events += "full "; });
    transition.OnHideFinished.Add(*this, [&] { events += "gone "; });
    transition.JumpTo(0.0f);

    transition.Show();
    EXPECT_TRUE(item.IsActiveSelf());
    EXPECT_LT(item.GetComponent<CanvasGroup>()->alpha, 0.001f);
    RunSeconds(0.1f);
    EXPECT_EQ(events, "");
    // Now 0.25 s have gone by, 0.05 s beyond the delay: the show has begun but is still far from
    // full.
    RunSeconds(0.15f);
    EXPECT_EQ(events, "shown ");
    EXPECT_THAT(transition.TransitionValue(), testing::AllOf(testing::Gt(0.2f), testing::Lt(0.8f)));

    // Half shown, it is gone in half the time of a whole hide, and the show never finishes.
    const float left = transition.TransitionValue() * transition.hideDuration;
    transition.Hide();
    RunSeconds(left + 0.02f);
    EXPECT_EQ(events, "shown gone ");
    EXPECT_FALSE(item.IsActiveSelf());
}

TEST_F(TransitionTest, ASlideHidesByItsOffsetFromWhereverItRestsAndNeverOvershootsIt) {
    SceneObject& item = Build(R"({"Canvas": {}, "children": [{"name": "Item", "RectTransform": {"position": [10, 20]},
        "UISHTSlideHorizontalWithAlpha": {"showDuration": 1, "showEase": "OutBack"}}]})")
                            .GetTransform()
                            .Child(0)
                            .Object();
    auto& slide = *item.GetComponent<UISHTSlideHorizontalWithAlpha>();
    const RectTransform& rect = RectTransform::Of(item);
    RunFrames();
    slide.JumpTo(0.0f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(110, 20));

    slide.Show();
    float farthestLeft = 110;
    for (int frame = 0; frame < 70; ++frame) {
        RunFrames();
        // OutBack swings past its end before it settles, so the minimum over the frames is kept: a
        // single frame left of 10 would fail, even if the item came to rest properly.
        farthestLeft = std::min(farthestLeft, rect.AnchoredPosition().x);
    }
    EXPECT_EQ(farthestLeft, 10.0f);

    // This moves the place of rest, not the hidden one: the slide's offset is 100, so hidden was
    // 10 + 100 = 110 and is now -50 + 100 = 50.
    slide.ChangeAnchoredPosition(-50, 0);
    slide.JumpTo(0.0f);
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(50, 0));
}

TEST_F(TransitionTest, AHighlightPlaysOnceAndStopsAtRest) {
    const SceneObject& mark =
        Build(R"({"Canvas": {}, "children": [{"name": "Mark", "Image": {}, "UIHExclamation": {}}]})")
            .GetTransform()
            .Child(0)
            .Object();
    auto& blink = *mark.GetComponent<UIHighlightAnimation>();
    blink.Stop();
    blink.Play();
    blink.Play();
    RunSeconds(0.3f);
    EXPECT_EQ(mark.GetComponent<Image>()->color.a, 0.0f);
    blink.Stop();
    EXPECT_EQ(mark.GetComponent<Image>()->color.a, 1.0f);
    EXPECT_FALSE(blink.IsPlaying());

    // A button begun on while it grows in still jumps from, and settles at, the size it rests at.
    Transform& button =
        Build(R"({"Canvas": {}, "children": [{"UIHButton": {"scaleTo": [1.2, 1.2, 1]}}]})").GetTransform().Child(0);
    auto& pulse = *button.Object().GetComponent<UIHighlightAnimation>();
    button.SetLocalScale(0.5f);
    pulse.Play();
    RunSeconds(0.25f);
    // A pulse taken from the current half size would peak near 0.5 * 1.2 = 0.6; more than 1.1
    // shows that it starts from 1.
    EXPECT_GT(button.LocalScale().x, 1.1f);
    RunSeconds(0.6f);
    EXPECT_NEAR(button.LocalScale().x, 1.0f, 0.01f);
    pulse.Stop();
    EXPECT_EQ(button.LocalScale().x, 1.0f);
}
