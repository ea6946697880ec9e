/*
 * Follows the clover button's animations along their timeline and checks the state they leave. The
 * fixture loads the widget into a canvas and logs two UI events with their unscaled times in
 * `cues`. A test sets `start` right before an animation; RunTo then runs the difference between
 * now and a moment counted from `start`, so small overshoots do not add up. The moments passed to
 * it must therefore grow.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "flow/rewards/ButtonClover.h"
#include "support/EngineTest.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

class ButtonCloverTest : public EngineTest {
protected:
    ButtonCloverTest() {
        clover = Build(R"({"Canvas": {}, "children": [{"name": "Clover", "use": "UI/Widgets/Clover"}]})")
                     .GetTransform()
                     .Find("Clover")
                     ->Object()
                     .GetComponent<ButtonClover>();
        UIPublicEvents::OnUITicketsAdded.Add(*this, [this] { cues.push_back({Engine::Time::UnscaledNow(), "leaf"}); });
        UIPublicEvents::OnUIUpgradeSphere.Add(*this, [this] { cues.push_back({Engine::Time::UnscaledNow(), "coin"}); });
        RunFrames(1);
    }

    /// Runs on to that many seconds after `start`.
    void RunTo(float seconds) { RunSeconds(start + seconds - Engine::Time::UnscaledNow()); }
    [[nodiscard]] float LeafScale(int leaf) const { return clover->leaves[leaf]->GetTransform().LocalScale().x; }
    [[nodiscard]] float BodyScale() const { return clover->cloverContainer->GetTransform().LocalScale().x; }

    Engine::Ref<ButtonClover> clover;
    std::vector<std::pair<float, std::string>> cues;
    float start = 0.0f;
};

TEST_F(ButtonCloverTest, TheFourthLeafPopsInThenTheCloverSwellsBurstsAndHidesItself) {
    clover->Show(true);
    // Three leaves leave exactly one to collect, the one that completes the clover.
    clover->SetActiveLeavesCount(3);
    start = Engine::Time::UnscaledNow();
    clover->CollectNextLeaf(0.7f, true);
    EXPECT_EQ(clover->ActiveLeavesCount(), 4) << "counted at the call";
    EXPECT_FALSE(clover->GetNextLeaf());
    // Just short of the 0.7 s passed to CollectNextLeaf: the leaf is counted but not yet shown.
    RunTo(0.65f);
    EXPECT_FALSE(clover->leaves[3]->Object().IsActiveSelf());
    RunTo(0.9f);
    // The leaf overshoots to twice its size and is back at 1 by 1.35 s.
    EXPECT_NEAR(LeafScale(3), 2.0f, 0.05f);
    RunTo(1.35f);
    EXPECT_NEAR(LeafScale(3), 1.0f, 0.05f);
    RunTo(1.8f);
    EXPECT_NEAR(BodyScale(), 1.666f, 0.05f);
    RunTo(2.25f);
    EXPECT_NEAR(BodyScale(), 1.0f, 0.05f);
    EXPECT_TRUE(clover->coinsContainer->Object().IsActiveSelf());
    RunTo(2.55f);
    EXPECT_NEAR(clover->coinsContainer->alpha, 0.0f, 0.01f);
    // Guards the indexing below. The coin cues come 0.85 s and 1.0 s after the leaf's 0.7 s wait.
    ASSERT_EQ(cues.size(), 3u);
    EXPECT_EQ(cues[0].second, "leaf");
    EXPECT_NEAR(cues[1].first - start, 1.55f, 0.03f);
    EXPECT_NEAR(cues[2].first - start, 1.7f, 0.03f);
    EXPECT_TRUE(clover->isVisible);
    RunTo(3.65f);
    EXPECT_FALSE(clover->isVisible) << "the finish step hides it";
    // At four leaves a further leaf changes nothing.
    clover->CollectNextLeaf(0.0f, true);
    EXPECT_EQ(clover->ActiveLeavesCount(), 4);
}

TEST_F(ButtonCloverTest, HidingStopsAnAnimationWhereItStandsAndTheLeavesComeBackWithTheCount) {
    clover->Show(true);
    clover->SetActiveLeavesCount(3);
    start = Engine::Time::UnscaledNow();
    clover->AnimateLoseClover(0.666f, false);
    RunTo(1.8f);
    EXPECT_NEAR(clover->leaves[0]->GetComponent<Engine::Image>()->color.a, 0.0f, 0.01f) << "leaf 0 has fallen";
    // Falling only changes the picture; the count stays until it is set.
    EXPECT_EQ(clover->ActiveLeavesCount(), 3);
    clover->SetActiveLeavesCount(2);
    EXPECT_TRUE(clover->leaves[1]->Object().IsActiveSelf());
    EXPECT_FALSE(clover->leaves[2]->Object().IsActiveSelf());
    // Setting the count also restores the alpha of a leaf that had faded out.
    EXPECT_NEAR(clover->leaves[0]->GetComponent<Engine::Image>()->color.a, 1.0f, 0.01f);

    clover->AnimateCompleteToFull(1.0f, false);
    // The clock already stands at 1.8 s, so this stops 1.25 s after the call, while the animation
    // is still under way.
    RunTo(1.8f + 1.25f);
    EXPECT_TRUE(clover->leaves[2]->Object().IsActiveSelf()) << "the missing leaves blink in";
    clover->Hide(true);
    EXPECT_FALSE(clover->IsAnimating());
    // Neither the loss nor the part of the refill that ran raised one of the two logged events.
    EXPECT_TRUE(cues.empty());
}

}  // namespace
}  // namespace Vessa
