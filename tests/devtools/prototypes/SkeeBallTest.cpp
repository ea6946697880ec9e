/*
 * Checks a ball throwing game from touch to score, using fed finger events and real physics. A
 * finger below the throw line holds a ball and leaves a short trail of positions, from which the
 * throw's force is taken. Other tests cover how a loaded level's terrain pieces are sorted, the
 * hidden tap gesture for the menu, and how a landed ball reports the wheel slice it hit. The touch
 * tests let frames run after building the table, so that the game has worked out its screen limit
 * first.
 */
#include "devtools/prototypes/skeeball/SkeeBall.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Layers.h"
#include "support/EngineTest.h"

namespace {

// Shares the table among the tests. The caller chooses only the trail length and the throwing
// power, and passes zeros where no throw is measured.
class SkeeBallTest : public EngineTest {
protected:
    // A lane seen from straight above, a ball template and the table, with the throw line across the screen's middle.
    static SBGame& BuildTable(int lastPositionsCount, int forcePower) {
        Build(
            R"({"name": "Camera", "position": [0, 10, 0], "rotation": [90, 0, 0], "tag": "MainCamera", "Camera": {}})");
        // The box is one unit thick and centred at -0.5, so its top lies at y 0 and a ball of
        // radius 0.5 rests with its centre at 0.5.
        Build(
            R"({"name": "Lane", "layer": "Terrain Static", "BoxCollider": {"size": [40, 1, 40], "center": [0, -0.5, 0]}})");
        Engine::SceneObject& ball =
            Build(R"({"name": "BallTemplate", "SphereCollider": {"radius": 0.5}, "Rigidbody": {},
              "SBBall": {"theCollider": ".", "theRigidbody": "."}})");
        auto& game = *Build(R"({"SBGame": {}})").GetComponent<SBGame>();
        game.ballPrefab = ball.GetComponent<SBBall>();
        // The marker stays at the origin, right under the camera, and is therefore seen at half
        // the screen's height.
        game.screenLimitMarker = Build(R"({"name": "Line"})");
        game.lastPositionsCount = lastPositionsCount;
        game.forcePower = forcePower;
        return game;
    }
};

TEST_F(SkeeBallTest, ADragKeepsItsLastStepsAndTheThrowUsesLastLessFirst) {
    SBGame& game = BuildTable(3, 2);
    RunFrames(2);
    const Vector2 screen = Engine::Screen::Size();
    EXPECT_NEAR(game.screenYLimit, screen.y / 2, 1);
    Engine::Input::Feed::FingerDown(0, {screen.x / 2, screen.y * 0.1f});
    RunFrames(2);
    ASSERT_TRUE(game.currentBall);
    for (int step = 1; step <= 10; ++step) {
        // The finger climbs from 0.1 to 0.3 of the height and so stays below the line at one half,
        // which keeps the ball in hand.
        Engine::Input::Feed::FingerMove(0, {screen.x / 2, screen.y * (0.1f + 0.02f * static_cast<float>(step))});
        RunFrames(1);
    }
    // A count of 3 keeps four positions, which is three steps between them. The ten moves would
    // have left more if old ones were not dropped.
    ASSERT_EQ(game.lastPositions.size(), 4u);
    const Vector3 force = game.CalculateForce();
    // The factor of 2 is the forcePower given above. Only the ends of the trail matter, not the
    // positions between them.
    EXPECT_NEAR(force.z, (game.lastPositions.back().z - game.lastPositions.front().z) / 10 * 2, 1e-4);
    EXPECT_GT(force.z, 0);
    EXPECT_NEAR(game.lastPositions.back().y, 0.5f, 0.01f);  // a resting ball's centre

    Engine::Input::Feed::FingerUp(0);
    RunFrames(2);
    EXPECT_FALSE(game.currentBall);
}

TEST_F(SkeeBallTest, TheSecondTerrainPieceIsTheRampAndEveryOtherGoesToTheObstacles) {
    SBGame& game = BuildTable(0, 0);
    game.hideRamp = false;
    Engine::SceneObject& level = Build(R"({"name": "LEVEL", "children": [
        {"name": "Platform", "Terrain": {}}, {"name": "Sign"}, {"name": "Ramp", "Terrain": {}}, {"name": "Tail", "Terrain": {}}]})");
    // Pieces are counted by their Terrain, not by their place among the children: Sign has none
    // and is passed over, which makes Ramp the second piece.
    game.OnLevelLoaded(level);
    const int obstacle = Engine::Layers::NameToLayer("Obstacle");
    EXPECT_EQ(game.terrainPlatform->Name(), "Platform");
    EXPECT_NE(game.terrainPlatform->Layer(), obstacle);
    EXPECT_EQ(game.terrainRamp->Name(), "Ramp");
    EXPECT_FALSE(game.terrainRamp->IsActiveSelf());
    EXPECT_EQ(game.terrainRamp->Layer(), obstacle);
    // Child 3 is Tail, the third terrain piece. It moves to the obstacle layer like the ramp but
    // stays visible.
    EXPECT_EQ(level.GetTransform().Child(3).Object().Layer(), obstacle);
    EXPECT_TRUE(level.GetTransform().Child(3).Object().IsActiveSelf());
}

TEST_F(SkeeBallTest, OnlyThreeTapsInTheTopMiddleInARowOpenTheMenu) {
    SBGame& game = BuildTable(0, 0);
    RunFrames(2);
    const Vector2 screen = Engine::Screen::Size();
    const Vector2 zone{screen.x / 2, screen.y * 0.95f};
    // Each phase of the touch gets a frame of its own, so the game sees press, move and release
    // one after the other.
    const auto tap = [&](Vector2 from, Vector2 to) {
        Engine::Input::Feed::FingerDown(0, from);
        RunFrames(1);
        Engine::Input::Feed::FingerMove(0, to);
        RunFrames(1);
        Engine::Input::Feed::FingerUp(0);
        RunFrames(1);
    };
    tap(zone, zone);
    tap(zone, zone);
    tap(zone, {screen.x * 0.9f, zone.y});  // let go outside: the count starts over
    EXPECT_EQ(game.consecutiveValidTaps, 0);
    tap(zone, zone);
    tap(zone, zone);
    // Four valid taps have been made by now, but only two since the miss. A plain total would have
    // opened the menu already.
    EXPECT_FALSE(game.showMenu);
    tap(zone, zone);
    EXPECT_TRUE(game.showMenu);
}

TEST_F(SkeeBallTest, ABallThatLandsOnASliceReportsItsWholeNumberOnceAndGoes) {
    std::vector<int> reported;
    // The event is static and outlives the test, while the handler writes to a local vector. It is
    // registered under this fixture so that it can be removed at the end.
    SBBall::OnHitWheel.Add(*this, [&](int slice) { reported.push_back(slice); });
    // Drops a fresh ball on a slab with the given names and tells whether the ball still exists a
    // second later.
    const auto drop = [&](std::string_view parent, std::string_view slice, float x) {
        // Doubled braces are the formatter's way to write a single one, so the JSON's own braces
        // are doubled and only the bare pairs are filled in.
        Build(fmt::format(R"({{"name": "{}", "position": [{}, 0, 0], "children": [
            {{"name": "{}", "BoxCollider": {{"size": [4, 1, 4], "center": [0, -0.5, 0]}}}}]}})",
                          parent, x, slice));
        Engine::SceneObject& ball =
            Build(fmt::format(R"({{"name": "Ball", "position": [{}, 1, 0], "SphereCollider": {{"radius": 0.5}},
            "Rigidbody": {{}}, "SBBall": {{"theCollider": ".", "theRigidbody": "."}}}})",
                              x));
        // The reference turns false once its object is destroyed, where a plain pointer would
        // dangle.
        const Engine::Ref<Engine::SceneObject> kept = &ball;
        RunSeconds(1.0f);
        return static_cast<bool>(kept);
    };
    // Slice 12 of a wheel of more than ten is slice 12, not the 2 that its last digit would give.
    EXPECT_FALSE(drop("Wheel", "SliceCollider12", 0.0f));
    EXPECT_EQ(reported, std::vector<int>{12});
    // At x 10 the second slab is clear of the first, which is still in the scene and reaches only
    // from -2 to 2.
    EXPECT_TRUE(drop("Table", "SliceCollider3", 10.0f));  // not under the wheel: nothing to report, and the ball stays
    EXPECT_EQ(reported, std::vector<int>{12});
    SBBall::OnHitWheel.RemoveAll(*this);
}

}  // namespace
