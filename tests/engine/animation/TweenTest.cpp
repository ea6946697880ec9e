/*
 * Checks tweens, whose chained calls lay steps on a timeline that runs with the frames until it
 * completes, is killed or loses its owner. The fixture lends the steps a number to move and a
 * string to mark: the number shows the timing, the string which callbacks ran and in what order.
 * The tests run the clock partway, compare, and run on.
 */
#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class TweenTest : public EngineTest {
protected:
    // The callback appends its mark at every call, so a step that runs twice shows as a doubled
    // letter.
    Tween::Callback Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    float value = 0;
    std::string notes;
};

TEST(EaseTest, MatchesTheStandardCurves) {
    // InExpo must give exactly 0 at the start, though 2^-10, about 0.001, is what the bare formula
    // yields there. InOutBounce at 2 shows that times past the end count as 1.
    const std::vector<std::tuple<Ease, float, float>> cases{
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutBack, 0.5f, 1.08770f},     {Ease::OutBounce, 0.5f, 0.76563f},  {Ease::OutElastic, 0.1f, 1.25f},
        {Ease::InOutBack, 0.25f, -0.09968f}, {Ease::InExpo, 0.0f, 0.0f},         {Ease::InOutBounce, 2.0f, 1.0f},
    };
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST_F(TweenTest, StepsAppendJoinAndInsert) {
    float joined = 0;
    Tween tween(*this);
    // After the wait, value moves from 1 s to 2 s and joined from 1 s to 3 s. The next step
    // follows the longer of the two, so c comes at 3 s.
    tween.Call(Note('a')).Wait(1).To(value, 20, 1).Join().To(joined, 4, 2, Ease::Linear).Call(Note('c'));
    // At places b at 1.5 s without lengthening the timeline.
    tween.At(1.5f).Call(Note('b')).OnComplete(Note('!'));
    EXPECT_EQ(notes, "");
    EXPECT_EQ(tween.Duration(), 3);

    value = 10;  // the step has not started, so this is where it starts from
    RunSeconds(1.5f);
    EXPECT_NEAR(value, 17.5f, 1e-3);
    EXPECT_NEAR(joined, 1, 1e-3);
    EXPECT_EQ(notes, "ab");

    RunSeconds(1.5f);
    EXPECT_EQ(value, 20);
    EXPECT_EQ(notes, "abc!");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsGoOnAsTheirTypeSays) {
    // After the delay, 1.75 s is a quarter into the second cycle. Restart gives 4 * 0.25 = 1, Yoyo
    // comes back to 4 - 1 = 3, and Incremental goes on to 4 + 1 = 5.
    const std::vector<std::tuple<LoopType, float, float>> cases{
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondCycle, atEnd] : cases) {
        value = 0;
        // The handle is a temporary, and the tween runs on without it.
        Tween(*this).To(value, 4, 1, Ease::Linear).Loop(2, type).Delay(0.5f);
        RunSeconds(1.75f);
        EXPECT_NEAR(value, inSecondCycle, 1e-3) << EnumName(type);
        RunSeconds(1);
        EXPECT_EQ(value, atEnd) << EnumName(type);
    }
}

TEST_F(TweenTest, OnlyScaledTweensStopWithTheGame) {
    Time::SetTimeScale(0);
    DelayedCall(*this, 0.1f, Note('u'));
    DelayedCall(*this, 0.1f, Note('s')).ScaledTime();
    RunSeconds(1);
    EXPECT_EQ(notes, "u");
}

TEST_F(TweenTest, SeeksRewindsAndReplays) {
    // KeepAlive lets the tween be restarted after it has completed.
    Tween tween = Tween(*this).To(value, 2, 1, Ease::Linear).Call(Note('a')).To(value, 6, 1, Ease::Linear).KeepAlive();
    // 1.5 s is halfway through the second move, from 2 to 6, hence 4. Seeking passes over the
    // callback at 1 s without calling it.
    tween.Pause().Seek(1.5f);
    RunSeconds(1);
    EXPECT_NEAR(value, 4, 1e-3);
    EXPECT_EQ(notes, "");

    tween.Rewind();
    EXPECT_EQ(value, 0);
    // Completing does call the callback, and the replay calls it again, which makes the two marks.
    tween.Complete();
    tween.Restart();
    RunSeconds(3);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(notes, "aa");
}

TEST_F(TweenTest, EndsWhenKilledReplacedOrOrphanedEvenFromInside) {
    SceneObject& owner = SceneObject::Create("Owner");
    // The first step destroys the tween's own owner while it is running; neither the next step nor
    // the completion may follow.
    Tween(owner).Call([&] { DestroyImmediate(owner); }).Call(Note('x')).OnComplete(Note('x'));
    Tween replaced;
    // Here a step replaces the very tween that is calling it, so the old x is dropped and only the
    // new r is heard.
    replaced.Start(*this).Call([&] { replaced.Start(*this).Call(Note('r')); }).Call(Note('x'));
    Tween(*this).Call([] { throw std::runtime_error("broken step"); }).Call(Note('x')).Loop();
    Tween killed = Tween(*this).To(value, 10, 1, Ease::Linear).OnComplete(Note('x'));

    RunSeconds(0.5f);
    killed.Kill();
    RunSeconds(1);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_EQ(notes, "r");
    EXPECT_TRUE(TookError("broken step"));
}

TEST_F(TweenTest, TransformStepsTurnTheShortWayAndOutliveTheirTarget) {
    Transform& target = SceneObject::Create("Target").GetTransform();
    // From 0 to 340 the short way is 20 degrees backwards, so half the time gives -10, read as
    // 350.
    Tween(*this).RotateZ(target, 340, 1, Ease::Linear).Join().MoveY(target, 2, 1).Relative().Punch(target, 0.5f, 0.5f);
    // The target is destroyed at 1.6 s, before the scaling begins at 2 s. That step then does
    // nothing, and the callback after it still runs.
    Tween(*this).Wait(2).Scale(Ref(target.Object()), 2, 1).Call(Note('a'));
    RunSeconds(0.5f);
    EXPECT_NEAR(target.LocalEulerAngles().z, 350, 0.01f);
    RunSeconds(1.1f);
    EXPECT_EQ(target.LocalScale(), Math::one);
    EXPECT_EQ(target.LocalPosition().y, 2);

    Destroy(target.Object());
    RunSeconds(2);
    EXPECT_EQ(notes, "a");
}

TEST_F(TweenTest, CanvasStepsTakeAnyPartOfAnElement) {
    const SceneObject& badge = Build(R"({"RectTransform": {}, "CanvasGroup": {}, "Image": {}})");
    const auto image = badge.GetComponent<Image>();
    const auto group = badge.GetComponent<CanvasGroup>();
    // Complete applies the end values at once, so no frame is needed before they are compared.
    Tween(*this).Fade(group, 0.5f, 1).Fade(image, 0, 1).AnchorY(image, 40, 1).Scale(badge, 2, 1).Complete();
    EXPECT_EQ(group->alpha, 0.5f);
    EXPECT_EQ(image->color, Color::white.WithAlpha(0));
    EXPECT_EQ(image->GetRectTransform().AnchoredPosition(), Vector2(0, 40));
}

// The routine keeps references across its wait, so the owner, the number and the string must
// outlive it. It adds b only once the awaited tween is over.
Routine Blink(const Owner& owner, float& value, std::string& notes) {
    co_await Tween(owner).To(value, 1, 0.5f).Call([&notes] { notes += 'a'; });
    notes += 'b';
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
    StartRoutine(*this, Blink(*this, value, notes));
    RunSeconds(0.4f);
    EXPECT_EQ(notes, "");
    RunSeconds(0.2f);
    EXPECT_EQ(notes, "ab");
}

}  // namespace
}  // namespace Engine
