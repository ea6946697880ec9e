#include "engine/scene/SceneObject.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/CompositeGameRecord.h"
#include "support/EngineTest.h"

using Vessa::CompositeGameRecord;
using Vessa::GameRecord;

namespace {

class CompositeGameRecordTest : public EngineTest {
protected:
    static Vessa::Level& LevelAt(const Vector3& position, float yaw) {
        Vessa::Level& level = Engine::SceneObject::Create("level").AddComponent<Vessa::Level>();
        level.GetTransform().SetPosition(position);
        level.GetTransform().SetRotation(Math::Euler({0.0f, yaw, 0.0f}));
        return level;
    }

    static GameRecord Straight(int count, float seconds) {
        GameRecord record;
        record.positionRezolution = 5;
        record.gameTimeInSeconds = seconds;
        for (int i = 0; i < count; ++i) record.positions.emplace_back(0.0f, 0.0f, static_cast<float>(i));
        record.angularVelocities = {{1, 0, 0}};
        record.groundNormals = {{0, 1, 0}};
        return record;
    }
};

}  // namespace

TEST_F(CompositeGameRecordTest, OneLevelIsItsRunInTheWorld) {
    CompositeGameRecord joined;
    joined.Prepare();  // nothing added: nothing happens
    EXPECT_TRUE(joined.positions.empty());
    joined.AddGameRecord(Straight(8, 2.0f), LevelAt({10, 0, 0}, 90.0f));
    joined.Prepare();
    ASSERT_EQ(joined.positions.size(), 8u);
    EXPECT_EQ(joined.positionRezolution, 5);
    EXPECT_FLOAT_EQ(joined.gameTimeInSeconds, 2.0f);
    // Turned a quarter to the right, forward along z becomes along x; no seam, so nothing is smoothed.
    for (int i = 0; i < 8; ++i)
        EXPECT_THAT(joined.positions[static_cast<std::size_t>(i)], IsNear(Vector3(10.0f + i, 0, 0), 1e-4f)) << i;
    EXPECT_THAT(joined.angularVelocities.front(), IsNear(Vector3(0, 0, -1), 1e-5f));
    EXPECT_THAT(joined.groundNormals.front(), IsNear(Vector3(0, 1, 0), 1e-5f));
}

TEST_F(CompositeGameRecordTest, TwoLevelsSmoothTenPositionsFromFiveBeforeTheFirstRunsEnd) {
    CompositeGameRecord joined;
    joined.AddGameRecord(Straight(12, 2.0f), LevelAt({0, 0, 0}, 0.0f));
    joined.AddGameRecord(Straight(12, 3.0f), LevelAt({0, 5, 12}, 0.0f));  // a step of 5 m up at the seam
    joined.Prepare();
    ASSERT_EQ(joined.positions.size(), 24u);
    EXPECT_FLOAT_EQ(joined.gameTimeInSeconds, 5.0f);
    // Samples 0..6 and 17.. are untouched; 7..16 are means, which lift the ball before the step and ease it after.
    EXPECT_EQ(joined.positions[6], Vector3(0, 0, 6));
    EXPECT_EQ(joined.positions[17], Vector3(0, 5, 17));
    EXPECT_GT(joined.positions[10].y, 0.0f);
    EXPECT_LT(joined.positions[13].y, 5.0f);
    for (std::size_t j = 8; j <= 16; ++j) EXPECT_GE(joined.positions[j].y, joined.positions[j - 1].y) << j;
    // The first smoothed sample is the plain mean of samples 4 to 9.
    EXPECT_THAT(joined.positions[7], IsNear(Vector3(0, 0, 6.5f), 1e-5f));
}
