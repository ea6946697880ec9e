// The runs that come with the game: each must be one that a ball could really have rolled on its course.

#include "foundation/game/GameConfig.h"
#include "gameplay/level/LevelLoading.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/opponents/GameRecorder.h"
#include "progress/recordings/GameRecordsHandler.h"
#include "support/CourseTest.h"

namespace Handler = Vessa::GameRecordsHandler;
using Vessa::GameRecord;
using Vessa::Space;

namespace {

struct Course {
    const char* prefix;
    int id;
    int runs;
    bool endsAtFinish;
    /// Where the mode lays it: by its origin, or with its start at the origin.
    bool startIsPivot;
};

class BuiltInRunsTest : public CourseTest, public testing::WithParamInterface<Course> {};

/// Near the start, or near one of the level's spawnpoints: where a ball is put back after a fall.
bool IsWhereABallComesBack(const Vessa::Level& level, const Vector3& position) {
    constexpr float near = 3.5f;  // m
    if (glm::distance(level.GetStartSpawnPoint(Space::World).position, position) < near) return true;
    for (const auto& spawnpoint : level.spawnpoints) {
        const int number = level.GetSpawnpointNumber(spawnpoint->triggerCollider.Get());
        if (glm::distance(level.GetSpawnpointByNumber(number, Space::World).position, position) < near) return true;
    }
    return false;
}

}  // namespace

TEST_P(BuiltInRunsTest, EachRunRollsFromTheStartWithoutJumpsExceptBackToASpawnpoint) {
    const Course& course = GetParam();
    Vessa::Level& level = *ResourceHandler::LoadLevel(course.id, 1, course.prefix);
    ASSERT_TRUE(LoadCourse(level, Math::zero, Math::identity, course.startIsPivot));
    const OrientedPoint finish = level.GetPointFinish(Space::World);
    for (int number = 1; number <= course.runs; ++number) {
        const auto run = Handler::LoadGameRecordFromResources(course.id, 1, course.prefix, std::to_string(number));
        ASSERT_TRUE(run) << course.prefix << " " << course.id << " run " << number;
        const std::string name = Handler::GetResourcePath(course.id, 1, course.prefix, std::to_string(number));
        EXPECT_EQ(run->sphereModel, Vessa::VessaSphereModels::Tarvik) << name;
        EXPECT_EQ(run->positionRezolution, Vessa::GameRecorder::positionRezolution) << name;
        // A banana run lasts the thirty seconds, for the ghost to roll all through the player's.
        if (!course.endsAtFinish) {
            EXPECT_GE(run->positions.size() * static_cast<std::size_t>(run->positionRezolution), 30u * 60u) << name;
        }
        ASSERT_GE(run->positions.size(), 2u) << name;
        EXPECT_LT(glm::distance(run->positions.front(), level.GetStartSpawnPoint(Space::World).position), 3.0f)
            << name << " starts away from the start";
        const float reach =
            Vessa::GameConfig::VELOCITY_LIMIT * 2.0f * static_cast<float>(run->positionRezolution) / 60.0f;
        for (std::size_t i = 1; i < run->positions.size(); ++i) {
            if (glm::distance(run->positions[i - 1], run->positions[i]) <= reach) continue;
            EXPECT_TRUE(IsWhereABallComesBack(level, run->positions[i]))
                << name << " jumps at sample " << i << " to a place no ball is put back at";
        }
        if (course.endsAtFinish) {
            // The run stops as the ball enters the gate, which it crossed within the last sample's stride.
            const auto& last = run->positions;
            const float stride = glm::distance(last[last.size() - 2], last.back());
            const float past = glm::dot(last.back() - finish.position, finish.Forward());
            EXPECT_GT(past, -(stride + 0.5f)) << name << " ends " << -past << " m before the finish";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RaceTracks, BuiltInRunsTest,
                         testing::Values(Course{"race", 1, 10, true, false}, Course{"race", 2, 10, true, false},
                                         Course{"race", 3, 10, true, false}, Course{"race", 4, 10, true, false},
                                         Course{"race", 5, 10, true, false}, Course{"race", 6, 10, true, false},
                                         Course{"race", 7, 10, true, false}, Course{"race", 8, 10, true, false}));
INSTANTIATE_TEST_SUITE_P(BananaLevels, BuiltInRunsTest,
                         testing::Values(Course{"Bananas", 1, 24, false, true}, Course{"Bananas", 2, 24, false, true},
                                         Course{"Bananas", 3, 24, false, true}, Course{"Bananas", 4, 24, false, true}));
