/*
 * Checks when spawners release objects and what becomes of the released ones. The timing is first
 * tried on a bare schedule stepped by hand, then on a spawner in a running course, where a ball is
 * taken from the spawner's children and its body is followed. Resetting the level silences the
 * spawner and retires its balls, and starting the level begins the count afresh.
 */
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/spawners/ObjectSpawner.h"
#include "gameplay/obstacles/spawners/SpawnSchedule.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

constexpr float step = 1.0f / 60.0f;

/// The moments of the releases of a schedule started at 0, over that many seconds.
std::vector<float> Releases(SpawnSchedule schedule, float seconds, const SpawnSchedule::Jitter& jitter) {
    std::vector<float> moments;
    schedule.Start(0.0f);
    // The time is worked out from the step number each time, so rounding errors do not pile up
    // over a long run. Counting from 1 means the schedule is not stepped at its start time of 0.
    for (int i = 1; i * step <= seconds; ++i) {
        const float now = static_cast<float>(i) * step;
        if (schedule.Step(now, step, jitter)) moments.push_back(now);
    }
    return moments;
}

class SpawnersTest : public CourseTest {};

TEST_F(SpawnersTest, ASpawnerKeepsItsRhythmAndItsShiftsDoNotAddUp) {
    // In 4.5 s a delay of 2 and an interval of 1 give releases at about 2, 3 and 4. The empty
    // jitter goes with a variation of 0.
    const auto steady = Releases({.delay = 2.0f, .interval = 1.0f, .intervalVariation = 0.0f}, 4.5f, {});
    ASSERT_EQ(steady.size(), 3u);
    for (size_t i = 0; i < steady.size(); ++i) EXPECT_NEAR(steady[i], 2.0f + static_cast<float>(i), step) << i;

    // Shifts of a whole interval either way still leave each release within a second of its place on the grid.
    Engine::RandomGenerator shifts(7);
    const auto jittered = Releases({.delay = 0.0f, .interval = 1.0f, .intervalVariation = 1.0f}, 30.0f,
                                   [&](float variation) { return shifts.Range(-variation, variation); });
    // About 30 releases fit into 30 s. The bound is lower because shifts of up to a whole interval
    // can cost some of them.
    ASSERT_GE(jittered.size(), 25u);
    // Without a delay the first release comes on the first step, with no shift applied to it.
    EXPECT_NEAR(jittered.front(), step, 1e-5f);
    for (size_t k = 1; k < jittered.size(); ++k) {
        EXPECT_LE(std::abs(jittered[k] - std::round(jittered[k])), 1.0f + step) << k;
        EXPECT_GT(jittered[k], jittered[k - 1]);  // at most one a step
    }
}

TEST_F(SpawnersTest, ABallLeavesThePortalAtTheSpawnersSpeedAndAResetTakesItBack) {
    Level& level = MakeCourse("road 20 | put ObjectSpawner at=10 y=2 frame=road interval=1 spawningSpeed=3");
    ASSERT_TRUE(StartCourse(level));

    ObjectSpawner& spawner = *level.Object().GetComponentInChildren<ObjectSpawner>();
    EXPECT_NEAR(spawner.objectOffset, 0.57f, 1e-4f);
    RunSeconds(0.5f);
    ASSERT_EQ(spawner.Releases(), 1);
    const auto balls = spawner.Object().GetComponentsInChildren<SpawnerObject>();
    // The spawner's children can include balls that are not in flight, so the released one is
    // found by its being alive.
    const auto out = std::ranges::find_if(balls, [](const auto& ball) { return ball->IsAlive(); });
    ASSERT_NE(out, balls.end());
    const Vector3 along = (*out)->rigidbody->Velocity();
    EXPECT_NEAR(glm::dot(along, spawner.GetTransform().Forward()), 3.0f, 0.3f);
    // Releases come at about 0, 1 and 2 s after the start, so 2.5 s in all gives three.
    RunSeconds(2.0f);
    EXPECT_EQ(spawner.Releases(), 3);

    level.ResetLevel();
    for (const auto& ball : spawner.Object().GetComponentsInChildren<SpawnerObject>(true)) {
        EXPECT_FALSE(ball->IsAlive());
    }
    RunSeconds(2.0f);
    EXPECT_EQ(spawner.Releases(), 3);  // silent until the next start
    level.StartLevel();
    RunFrames(2);
    // The count went from 3 to 1, so a start clears it and releases the first ball again within
    // two frames.
    EXPECT_EQ(spawner.Releases(), 1);
}

TEST_F(SpawnersTest, WhatASpawnerLetGoFallsOnThroughAPause) {
    // An interval of 10 s leaves a single ball in play for the 1.3 s or so that this runs.
    Level& level = MakeCourse("road 20 | put ObjectSpawner at=10 y=2 frame=road interval=10 spawningSpeed=3");
    ASSERT_TRUE(StartCourse(level));
    ObjectSpawner& spawner = *level.Object().GetComponentInChildren<ObjectSpawner>();
    RunSeconds(0.8f);
    const auto balls = spawner.Object().GetComponentsInChildren<SpawnerObject>();
    const auto out = std::ranges::find_if(balls, [](const auto& ball) { return ball->IsAlive(); });
    ASSERT_NE(out, balls.end());
    const Engine::Rigidbody& body = *(*out)->rigidbody;
    ASSERT_FALSE(body.IsKinematic());

    level.Pause(true);
    const Vector3 before = body.Position();
    RunSeconds(0.5f);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_LT(body.Position().y, before.y - 0.1f);
    level.Pause(false);
    EXPECT_FALSE(body.IsKinematic());
}

TEST_F(SpawnersTest, WhatFallsShrinksAwayOverTheLastThirdOfItsFall) {
    SpawnerObject& ball = *Build(R"({ "SpawnerBall": { "fallDistance": 100 } })").GetComponent<SpawnerObject>();
    // The scale stays at 1 for two thirds of the fall distance. At a drop of 80 there are 20 left
    // of the last 33.3, and 20 / 33.3 = 0.6006.
    const struct { float drop, scale; } cases[] = {{10.0f, 1.0f}, {66.6f, 1.0f}, {80.0f, 0.6006f}, {100.0f, 0.0f}};
    for (const auto& [drop, scale] : cases) EXPECT_NEAR(ball.ScaleAtDrop(drop), scale, 1e-3f) << drop;
}

}  // namespace
}  // namespace Vessa
