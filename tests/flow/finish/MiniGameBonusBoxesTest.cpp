/*
 * Drives the bonus toy built from its prefab and reads the outcome off the scene: which box is
 * lit, where the ball's holder stands and which multiplier is reported. A move value from -1 to 1
 * places the ball, and the box under it gives the multiplier. Show starts the swing, Stop fixes
 * the box and starts the drop, and a Hide followed by Show has to restore the starting pose.
 */
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "flow/finish/MiniGameBonusBoxes.h"
#include "flow/finish/MiniGameBonusBoxesBox.h"
#include "gameplay/ball/views/VisualSphereBaseController.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

class MiniGameBonusBoxesTest : public EngineTest {
protected:
    MiniGameBonusBoxesTest()
        : toy(*Instantiate("Prefabs/_UI/Finish/MiniGameBonusBoxes").GetComponent<MiniGameBonusBoxes>()) {}

    [[nodiscard]] Transform& Holder() const { return *toy.GetTransform().Find("ToyBall"); }
    [[nodiscard]] Transform& Box(int index) const { return *toy.GetTransform().Find(fmt::format("BonusBox{}", index)); }
    // Returns the lit boxes in index order, so comparing with a one-element vector also proves
    // that no other box is lit.
    [[nodiscard]] std::vector<int> Lit() const {
        std::vector<int> lit;
        for (int i = 0; i < MiniGameBonusBoxes::boxCount; ++i) {
            if (Box(i).Object().GetComponent<MiniGameBonusBoxesBox>()->IsHighlighted()) lit.push_back(i);
        }
        return lit;
    }

    MiniGameBonusBoxes& toy;
};

TEST_F(MiniGameBonusBoxesTest, TheBallSwingsOverTheBoxesAndOnlyTheOneUnderItLightsUpAndCounts) {
    toy.Show();
    EXPECT_TRUE(toy.Object().IsActiveSelf());
    const int multipliers[] = {2, 3, 5, 3, 2};
    // The value runs against the index: -1 is over box 4, 0 over box 2 and 1 over box 0, so
    // neighbours are 0.5 apart. At 0.26 the ball is just past 0.25, the midpoint between boxes 2
    // and 1, so box 1 lights and the multiplier is 3.
    const std::pair<float, int> cases[] = {{-1.0f, 4}, {-0.75f, 4}, {-0.5f, 3}, {-0.25f, 2},
                                           {0.0f, 2},  {0.26f, 1},  {0.75f, 0}, {1.0f, 0}};
    for (const auto& [value, box] : cases) {
        toy.SetHorizontalMoveValue(value);
        EXPECT_EQ(Lit(), std::vector{box}) << value;
        EXPECT_EQ(toy.Multiplier(), multipliers[box]) << value;
    }
    // Over a box the ball dips to the bottom of its hop, half-way between two it is at the top.
    toy.SetHorizontalMoveValue(0.5f);
    const Vector3 overBox = Holder().LocalPosition();
    toy.SetHorizontalMoveValue(0.25f);
    EXPECT_NEAR(Holder().LocalPosition().y - overBox.y, 0.35f, 1e-4f);
    EXPECT_NEAR(overBox.x, Box(1).LocalPosition().x, 1e-3f);
    EXPECT_NEAR(overBox.z, Box(1).LocalPosition().z, 1e-3f);

    // The swing itself runs from one end to the other and back in 1.33 s.
    toy.Show();
    RunSeconds(MiniGameBonusBoxes::swingSeconds);
    EXPECT_EQ(Lit(), std::vector{0});
    RunSeconds(MiniGameBonusBoxes::swingSeconds);
    EXPECT_EQ(Lit(), std::vector{4});
}

TEST_F(MiniGameBonusBoxesTest, TheClaimDropsTheBallIntoTheBoxUnderItAndTheNextShowPutsEverythingBack) {
    toy.Show();
    toy.SetHorizontalMoveValue(0.0f);
    // Taken before Stop, because the drop shrinks the holder to zero and the next Show must bring
    // this size back.
    const Vector3 scale = Holder().LocalScale();
    toy.Stop();
    // The box is chosen at the tap, whatever the ball does next.
    EXPECT_EQ(toy.Multiplier(), 5);
    // At 0.3 s the ball is still high above box 2; 0.6 s later it has vanished, and the box stands
    // raised by 0.3 and enlarged to 1.15.
    RunSeconds(0.3f);
    EXPECT_GT(Holder().LocalPosition().y, Box(2).LocalPosition().y + 1.9f);
    RunSeconds(0.6f);
    EXPECT_EQ(toy.Multiplier(), 5);
    EXPECT_THAT(Holder().LocalScale(), IsNear(Math::zero, 1e-4f));
    EXPECT_NEAR(Box(2).LocalPosition().y, 0.3f, 1e-3f);
    EXPECT_NEAR(Box(2).LocalScale().x, 1.15f, 1e-3f);
    EXPECT_TRUE(toy.GetTransform().Find("ToyBurst")->Object().IsActiveSelf());

    toy.Hide();
    EXPECT_FALSE(toy.Object().IsActiveSelf());
    toy.Show();
    EXPECT_THAT(Holder().LocalScale(), IsNear(scale, 1e-6f));
    EXPECT_EQ(Box(2).LocalPosition().y, 0.0f);
    EXPECT_EQ(Box(2).LocalScale().x, 1.0f);
    EXPECT_FALSE(toy.GetTransform().Find("ToyBurst")->Object().IsActiveSelf());
}

TEST_F(MiniGameBonusBoxesTest, ADisplayBallTakesThePlaceOfWhateverTheHolderHeld) {
    toy.Show();
    const auto ball = [] {
        return Build(R"({ "VisualSphereBaseController": {} })").GetComponent<VisualSphereBaseController>();
    };
    const Ref<VisualSphereBaseController> first = ball();
    toy.SetSphere(first);
    EXPECT_EQ(first->GetTransform().Parent(), &Holder());
    EXPECT_FALSE(Holder().Object().GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(first->Object().Layer(), toy.Object().Layer());

    const Ref<VisualSphereBaseController> second = ball();
    toy.SetSphere(second);
    // A frame has to pass before the replaced ball is gone; then the reference to it turns false
    // and the holder has a single child.
    RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(Holder().Children().size(), 1u);
    EXPECT_THAT(second->GetTransform().LocalEulerAngles(), IsNear(Vector3(0.0f, 180.0f, 0.0f), 1e-3f));
}

}  // namespace
}  // namespace Vessa
