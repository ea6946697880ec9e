/*
 * Steps a MovingSchedule by hand, with no scene, and checks which action it is in, which way it
 * goes and how far it has got. Each run calls Reset and then Start before stepping. Step gives a
 * progress only while something moves, so Timetable keeps the latest one and a pause leaves it as
 * it was. The clock belongs to the tests, which makes every timing repeatable to within a step or
 * so.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gameplay/obstacles/movers/MovingSchedule.h"

namespace Vessa {
namespace {

using Action = MovingSchedule::ActionType;
using Loop = MovingSchedule::LoopType;

constexpr float step = 1.0f / 60.0f;

/// Runs the schedule from a reset and a start for `seconds` of physics steps, and says what it last gave.
struct Timetable {
    MovingSchedule schedule;
    float now = 10.0f;  // the level starts at some time that is not 0
    // Empty until the first step that moves anything, which is how a test can tell that a run has
    // only waited.
    std::optional<MovingSchedule::Progress> last;

    explicit Timetable(MovingSchedule settings) : schedule(settings) {
        schedule.Reset();
        schedule.Start();
    }

    Timetable& For(float seconds) {
        // Rounded, not cut off: 0.5 / step may come out just under 30, and truncation would then
        // lose a step.
        for (int steps = static_cast<int>(std::lround(seconds / step)); steps > 0; --steps) {
            if (auto progress = schedule.Step(now, step)) last = progress;
            now += step;
        }
        return *this;
    }
};

// Sets only what the tests vary; pauses, delay, curves and start direction keep their defaults
// unless a test changes them afterwards.
MovingSchedule Settings(float startT, float forward, float backward, Loop loop = Loop::yoyo) {
    MovingSchedule settings;
    settings.startT = startT;
    settings.forwardDuration = forward;
    settings.backwardsDuration = backward;
    settings.loopType = loop;
    return settings;
}

TEST(MovingScheduleTest, AFirstMoveThatBeganPartWayKeepsTheUsualPace) {
    Timetable run(Settings(0.5f, 2.0f, 2.0f));
    EXPECT_EQ(run.schedule.action, Action::move);
    // Starting at 0.5 leaves half of a 2 s move, so this first action lasts 1 s instead of
    // squeezing into 2 s.
    EXPECT_FLOAT_EQ(run.schedule.actionDuration, 1.0f);
    // 0.5 s at that pace is a quarter of the path: 0.5 + 0.25 = 0.75.
    run.For(0.5f);
    EXPECT_NEAR(run.last->t, 0.75f, 0.01f);
    run.For(0.55f);
    // Then a whole move back, at the same pace.
    EXPECT_EQ(run.schedule.currentDirection, -1);
    EXPECT_FLOAT_EQ(run.schedule.actionDuration, 2.0f);
    // Half of the 2 s move back; the tolerance takes in the few steps spent around the turn.
    run.For(1.0f);
    EXPECT_EQ(run.last->direction, -1);
    EXPECT_NEAR(run.last->t, 0.5f, 0.02f);
}

TEST(MovingScheduleTest, PausesAndTurnsOnlyWhenTheNextMoveBegins) {
    // A start of 1 means the forward move is already done, so the run opens with the pause at the
    // far end.
    MovingSchedule settings = Settings(1.0f, 1.0f, 1.0f);
    settings.forwardPause = 1.0f;
    Timetable run(settings);
    EXPECT_EQ(run.schedule.action, Action::pause);
    run.For(0.5f);
    EXPECT_FALSE(run.last);
    EXPECT_EQ(run.schedule.currentDirection, 1);
    // 1.25 s in all, so the 1 s pause is over and the move back has begun.
    run.For(0.75f);
    EXPECT_EQ(run.schedule.action, Action::move);
    EXPECT_EQ(run.last->direction, -1);
}

TEST(MovingScheduleTest, RewindStartsEveryMoveAfreshInTheSameDirection) {
    Timetable run(Settings(0.0f, 1.0f, 1.0f, Loop::rewind));
    run.For(0.9f);
    EXPECT_NEAR(run.last->t, 0.9f, 0.02f);
    // At 1.1 s the second move is about 0.1 in. A yoyo would be heading back from 1 here, with
    // direction -1.
    run.For(0.2f);
    EXPECT_EQ(run.last->direction, 1);
    EXPECT_LT(run.last->t, 0.15f);
}

TEST(MovingScheduleTest, HoldsStillWhenItCannotMove) {
    const struct {
        const char* name;
        MovingSchedule settings;
        float stepLength;
    } cases[] = {
        {"no durations", Settings(0.3f, 0.0f, -1.0f), step},
        {"a step too short to count", Settings(0.3f, 1.0f, 1.0f), 0.0005f},
    };
    for (const auto& [name, settings, stepLength] : cases) {
        MovingSchedule schedule = settings;
        schedule.Reset();
        schedule.Start();
        // Even at 0.0005 s a step, 600 steps add up to 0.3 s, enough for a 1 s move to show
        // progress if such steps counted.
        for (int i = 0; i < 600; ++i)
            EXPECT_FALSE(schedule.Step(static_cast<float>(i) * stepLength, stepLength)) << name;
    }
    // Not yet started, it waits too.
    MovingSchedule waiting = Settings(0.0f, 1.0f, 1.0f);
    waiting.Reset();
    EXPECT_FALSE(waiting.Step(1.0f, step));
}

TEST(MovingScheduleTest, AMoveThatTakesNoTimeIsAtOnceComplete) {
    Timetable run(Settings(0.0f, 0.0f, 1.0f));
    run.For(step);
    ASSERT_TRUE(run.last);
    EXPECT_FLOAT_EQ(run.last->t, 1.0f);
    run.For(0.5f);
    EXPECT_EQ(run.last->direction, -1);
    // A duration of 0 must not end up as 0 / 0 in t.
    EXPECT_FALSE(std::isnan(run.last->t));
}

TEST(MovingScheduleTest, AResetInTheMiddleOfAMoveGoesBackToTheStartAndWaits) {
    MovingSchedule settings = Settings(0.25f, 1.0f, 1.0f);
    settings.startDirection = -1;
    settings.startDelay = 0.5f;
    Timetable run(settings);
    EXPECT_EQ(run.schedule.action, Action::delay);
    // The 0.5 s delay and then 0.5 s of moving, so the reset below interrupts a move.
    run.For(1.0f);
    EXPECT_EQ(run.last->direction, -1);
    run.schedule.Reset();
    EXPECT_FALSE(run.schedule.isActive);
    EXPECT_EQ(run.schedule.action, Action::delay);
    EXPECT_EQ(run.schedule.currentDirection, -1);
    EXPECT_FLOAT_EQ(run.schedule.currentT, 0.25f);
    // The clock here runs from 10 upwards, so -1 can't be the start time of the interrupted move.
    EXPECT_FLOAT_EQ(run.schedule.actionStartTime, -1.0f);
}

TEST(MovingScheduleTest, EasesWithinTheMove) {
    MovingSchedule schedule = Settings(0.0f, 1.0f, 1.0f);
    schedule.forwardCurve = LevelEditorShared::CurveType::EaseInQuad;
    // A quadratic ease in squares t: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(schedule.Eased(0.5f, 1), 0.25f);
    EXPECT_FLOAT_EQ(schedule.Eased(1.02f, 1), 1.0f);  // a step's overshoot is held
    EXPECT_FLOAT_EQ(schedule.Eased(0.5f, -1), 0.5f);  // backwards is linear
}

}  // namespace
}  // namespace Vessa
