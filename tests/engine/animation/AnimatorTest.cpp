/*
 * Checks that an animator changes state on a trigger and at a clip's end and raises clip events on
 * the way, and that curves and gradients honour their keys.
 */
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Gradient.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using AnimatorTest = EngineTest;

TEST_F(AnimatorTest, FollowsItsParametersAndRaisesClipEvents) {
    SceneObject& chest = Build(R"({
        "Animator": {"states": [
            {"name": "Idle", "loop": true, "events": [{"at": 0.25, "name": "Tick"}],
             "transitions": [{"to": "Open", "when": "open", "blend": 0}]},
            {"name": "Open", "tracks": [{"target": "Lid", "position": [0, [0, 4, 0]], "ease": "Linear"}],
             "transitions": [{"to": "Idle", "atEnd": true}]}]},
        "children": [{"name": "Lid"}]})");
    Animator& animator = *chest.GetComponent<Animator>();
    int ticks = 0;
    animator.OnClipEvent.Add(*this, [&](const std::string& name) { ticks += name == "Tick" ? 1 : 0; });

    RunSeconds(2);
    EXPECT_EQ(ticks, 2);

    animator.SetTrigger("open");
    RunSeconds(0.5f);
    // With no blend the clip starts at once, and half of its one second takes the lid halfway from
    // 0 to 4.
    EXPECT_NEAR(chest.GetTransform().Child(0).LocalPosition().y, 2, 0.01f);

    // This makes 1.2 seconds, past the end of the clip. Had the trigger stayed set, Idle would
    // have opened the chest again.
    RunSeconds(0.7f);
    EXPECT_EQ(animator.CurrentState(), "Idle") << "the trigger was used up";
    EXPECT_THROW(animator.Play("Missing"), std::runtime_error);
}

TEST(KeyframesTest, CurvesAndGradientsPassThroughTheirKeysWithoutOvershooting) {
    // The steep rise from 1 to 5 within 0.1 s, followed by a flat stretch, is where a smooth curve
    // would swing past its keys. Values that never fall rule that out.
    const AnimationCurve curve{{{0, 0}, {1, 1}, {1.1f, 5}, {3, 5}}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(1), 1);
    for (int i = 0; i < 400; ++i) {
        const float time = static_cast<float>(i) / 100;
        EXPECT_LE(curve.Evaluate(time), curve.Evaluate(time + 0.01f)) << time;
    }

    const Gradient gradient{{Color::black, Color::white}, {0.5f, 1}};
    EXPECT_EQ(gradient.Evaluate(0.25f), Color::black);
    // 0.75 is halfway between the keys at 0.5 and 1, so black and white mix evenly.
    EXPECT_EQ(gradient.Evaluate(0.75f).r, 0.5f);
}

}  // namespace
}  // namespace Engine
