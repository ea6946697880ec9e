/*
 * Checks where a catch-up opponent aims and where its body is put as the player's position is set
 * by hand. The fixture joins level, player, opponent and ghost processor; a test then writes
 * player->position, runs a few frames and reads currentWayPoint or the opponent's transform. The
 * steering test at the end needs no scene.
 */
#include "foundation/ball/VessaTarget.h"
#include "gameplay/level/Level.h"
#include "gameplay/opponents/AIInputProcessorGhost.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using AI::AIInputProcessorGhost;

/// A level whose one camera path runs 100 m along z, a player's ball state on it and a catch-up opponent.
class GhostOpponentTest : public EngineTest {
protected:
    GhostOpponentTest() {
        level = Build(R"({"Level": {}})").GetComponent<Level>();
        player = Build(R"({"VessaTarget": {}})").GetComponent<Shared::VessaTarget>();
        opponent = &PhysicalOpponent::Create("Tarvik");
        ghost = &opponent->Object().AddComponent<AIInputProcessorGhost>();
        ghost->vessaTargetPlayer = player;
        ghost->vessaTargetSelf = &opponent->Target();
        ghost->level = level;
        ghost->physicalOpponent = opponent;
        ghost->difficulty = 1.0f;
        opponent->inputProcessor = ghost;
        opponent->Target().spawnPoint = {{0.0f, 0.5f, 3.0f}, Math::identity};
        // Left inactive so that the ball does not roll: its way point still changes, but its body
        // stays where it was put and can be compared exactly.
        opponent->SetActive(false);
    }

    // Points lie 1 m apart from z = 0, so a point's index equals its z in metres and pointOffset
    // can be added straight to the player's z.
    void LayPath() {
        auto path = std::make_shared<PointsPath>();
        for (int z = 0; z <= 100; ++z) {
            path->points.emplace_back(0.0f, 0.5f, static_cast<float>(z));
            path->isOnGround.push_back(true);
        }
        path->pointsStep = 1.0f;
        path->length = 100.0f;
        level->cameraPaths = {path};
    }

    Engine::Ref<Level> level;
    Engine::Ref<Shared::VessaTarget> player;
    Engine::Ref<PhysicalOpponent> opponent;
    Engine::Ref<AIInputProcessorGhost> ghost;
};

TEST_F(GhostOpponentTest, WithoutPathsItWaitsAtItsSpawnAndWithOneItAimsAheadOfThePlayer) {
    RunFrames();
    opponent->Respawn();
    player->position = {0.0f, 0.5f, 10.0f};
    RunFrames(3);
    EXPECT_THAT(ghost->currentWayPoint, IsNear(opponent->Target().spawnPoint.position, 1e-5f));

    LayPath();
    RunFrames(2);
    EXPECT_THAT(ghost->currentWayPoint, IsNear(Vector3(0.0f, 0.5f, 10.0f + ghost->pointOffset), 1e-5f));
    EXPECT_GE(ghost->pointOffset, 3);
    EXPECT_LE(ghost->pointOffset, 24);
    EXPECT_THAT(opponent->GetTransform().Position(), IsNear(Vector3(0.0f, 0.5f, 3.0f), 1e-5f));
}

TEST_F(GhostOpponentTest, LeftFarBehindItIsPutBackJustBehindThePlayer) {
    LayPath();
    RunFrames();
    opponent->Respawn();
    // Set after Respawn to make the result a known number: the opponent waits at z = 3, 25 m
    // behind the player, and is put back at 28 - 5 = 23.
    ghost->pointOffset = 5;
    player->position = {0.0f, 0.5f, 28.0f};
    RunFrames(2);
    EXPECT_THAT(opponent->GetTransform().Position(), IsNear(Vector3(0.0f, 0.5f, 23.0f), 1e-4f));
    // Near the end of the path the point ahead stays on its last point.
    player->position = {0.0f, 0.5f, 98.0f};
    // Even the smallest offset of 3 would ask for point 101 here, past the last index of 100.
    RunFrames(2);
    EXPECT_THAT(ghost->currentWayPoint, IsNear(Vector3(0.0f, 0.5f, 100.0f), 1e-5f));
}

// The arguments do not change inside the loop, so it checks bounds that must hold however often
// Steering is called, not one exact length.
TEST(GhostSteeringTest, ThePullGrowsWithTheDistanceOnlyForAStrongOpponent) {
    for (int i = 0; i < 100; ++i) {
        EXPECT_LE(glm::length(AIInputProcessorGhost::Steering({0.0f, 0.0f, 4.0f}, 0.0f)), 10.0f + 1e-4f);
        const float strong = glm::length(AIInputProcessorGhost::Steering({0.0f, 0.0f, 4.0f}, 1.0f));
        EXPECT_GE(strong, 10.0f - 1e-4f);
        EXPECT_LE(strong, 160.0f + 1e-3f);
    }
}

}  // namespace
}  // namespace Vessa
