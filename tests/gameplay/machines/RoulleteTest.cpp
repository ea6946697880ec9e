/*
 * Checks the roulette wheel that a level carries and the segments on it. The level drives the
 * wheel through its events: a reset turns it on by a random amount and leaves it still, the start
 * sets it turning, and clearing isActive stops it. A winning segment blinks by swapping its own
 * material slot on the wheel's shared renderer while its label grows, so the tests sample both at
 * chosen moments.
 */
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/math/ColorUtils.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/Roullete.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class RoulleteTest : public EngineTest {
protected:
    // Level and wheel already exist here, made by their member initialisers. The wheel is tied to
    // the level before the init event is raised by hand, so that it is there to hear it.
    RoulleteTest() {
        wheel.SetLevel(&level);
        level.OnLevelInit(level);
        level.SetEnablePhysics(true);
        RunFrames(1);
    }

    [[nodiscard]] float Angle() const { return Math::EulerAngles(wheel.wheel->LocalRotation()).y; }
    /// How far the wheel has turned about its up, in degrees from 0 to 360.
    [[nodiscard]] float TurnSince(float before) const { return Math::Repeat(Angle() - before, 360.0f); }

    [[nodiscard]] RoulleteCollider& Segment(int index) const {
        return *wheel.wheel->Object().GetComponentsInChildren<RoulleteCollider>()[static_cast<std::size_t>(index)];
    }

    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();
    Roullete& wheel = *Engine::Instantiate("Prefabs/_Level/Roullete").GetComponent<Roullete>();
};

TEST_F(RoulleteTest, EachResetTurnsTheWheelOnByAQuarterToThreeQuartersAndTheStartSetsItTurning) {
    // The amount is drawn at random, so it is tried twenty times, each measured from where the
    // last reset left the wheel. The bounds are 90 and 270 degrees with a little slack.
    for (int reset = 0; reset < 20; ++reset) {
        const float before = Angle();
        level.ResetLevel();
        const float turn = TurnSince(before);
        EXPECT_GE(turn, 89.9f);
        EXPECT_LE(turn, 269.1f);
        EXPECT_FALSE(wheel.isActive);
    }
    const float still = Angle();
    RunSeconds(0.5f);
    EXPECT_NEAR(TurnSince(still), 0.0f, 1e-3f);

    level.StartLevel();
    EXPECT_TRUE(wheel.isActive);
    // 0.9 degrees in 0.02 s is 45 degrees a second, so the second of turning below stays far from
    // a full circle and TurnSince can measure it.
    EXPECT_FLOAT_EQ(wheel.StepDegrees(0.02f), 0.9f);
    const float turning = Angle();
    RunSeconds(1.0f);
    EXPECT_NEAR(TurnSince(turning), wheel.rotateSpeed, 2.0f);
    // Stopped by a win, it stays where it is.
    wheel.isActive = false;
    const float stopped = Angle();
    RunSeconds(0.5f);
    EXPECT_NEAR(TurnSince(stopped), 0.0f, 1e-3f);
}

TEST_F(RoulleteTest, TheWinningSegmentBlinksInItsLitColourAndItsLabelBouncesUpToHalfAsLargeAgain) {
    RoulleteCollider& segment = Segment(2);
    ASSERT_GE(segment.materialIndex, 0);
    ASSERT_TRUE(segment.snapPoint && segment.label);
    EXPECT_EQ(segment.roullete.Get(), &wheel);
    const Engine::Renderer& renderer = *wheel.wheelRenderer;
    // Looks the slot up anew at each call, since the blink replaces the material in it.
    const auto slot = [&] { return renderer.SharedMaterial(segment.materialIndex); };
    EXPECT_EQ(slot(), segment.materialOff);
    EXPECT_EQ(segment.colorOn, LitColor(segment.colorOff));
    EXPECT_TRUE(slot()->name.starts_with("off - "));
    const Vector3 labelSize = segment.label->LocalScale();

    // Twice, and the second blink starts afresh from the label's own size.
    for (int win = 0; win < 2; ++win) {
        segment.ShowHighlight();
        // The samples fall at 0.07, 0.22, 0.37 and 1.37 s after the win: on, off, on, and off for
        // good.
        RunSeconds(0.07f);
        EXPECT_TRUE(segment.IsOn());
        EXPECT_EQ(slot(), segment.materialOn);
        RunSeconds(0.15f);
        EXPECT_FALSE(segment.IsOn());
        EXPECT_EQ(slot(), segment.materialOff);
        RunSeconds(0.15f);
        EXPECT_TRUE(segment.IsOn());
        RunSeconds(1.0f);
        EXPECT_FALSE(segment.IsOn());
        // The label stays enlarged after the blink. A second win that started from that size would
        // end at 2.25 times the original instead of 1.5.
        EXPECT_THAT(segment.label->LocalScale(), IsNear(labelSize * RoulleteCollider::labelGrowth, 1e-4f));
    }
    // The other segments keep their colours.
    EXPECT_EQ(renderer.SharedMaterial(Segment(3).materialIndex), Segment(3).materialOff);
}

TEST_F(RoulleteTest, ASegmentWithoutAColourOfItsOwnStillBouncesItsLabelAndChangesNoMaterial) {
    RoulleteCollider& segment = Segment(0);
    // Takes the segment's slot away but keeps its number, so the slot it would have changed can
    // still be looked at.
    const int index = std::exchange(segment.materialIndex, -1);
    const auto before = wheel.wheelRenderer->SharedMaterials();
    const Vector3 labelSize = segment.label->LocalScale();
    segment.ShowHighlight();
    RunSeconds(0.07f);
    EXPECT_TRUE(segment.IsOn());
    EXPECT_EQ(wheel.wheelRenderer->SharedMaterial(index), before[static_cast<std::size_t>(index)]);
    RunSeconds(1.0f);
    EXPECT_THAT(segment.label->LocalScale(), IsNear(labelSize * RoulleteCollider::labelGrowth, 1e-4f));
}

TEST(RoulleteColours, TheLitColourKeepsTheHueAtHalfTheSaturationAndTwiceTheBrightness) {
    const Color off = TelvaneX::ColorUtils::FromHSV(200.0f, 0.8f, 0.6f);
    const TelvaneX::ColorUtils::HSV lit = TelvaneX::ColorUtils::ToHSV(LitColor(off));
    EXPECT_NEAR(lit.hue, 200.0f, 0.01f);
    EXPECT_NEAR(lit.saturation, 0.4f, 1e-4f);
    // Twice 0.6 is 1.2: brightness may pass 1 and must not be cut off there.
    EXPECT_NEAR(lit.value, 1.2f, 1e-4f);
    EXPECT_EQ(LitColor(off).a, 1.0f);
}

}  // namespace
}  // namespace Vessa
