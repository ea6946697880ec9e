/*
 * Checks portals that carry a player across and cameras that show the view through them. The
 * teleporter acts in its update while its overlap flag is set, and moves the player only once it
 * is behind the entry's plane. One test sets that flag by hand to check the geometry alone,
 * another lets physics raise it with a moving ball. The camera test places an eye before one
 * portal and checks where the matching camera stands at the other.
 */
#include "devtools/prototypes/portals/SeeThroughPortals.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace {

using SeeThroughPortalsTest = EngineTest;

TEST_F(SeeThroughPortalsTest, APlayerPastThePlaneComesOutOfTheOtherPortalTurnedAndMirrored) {
    // Both portals face up the z axis with their planes' normals (their up) along z.
    Engine::SceneObject& player = Build(R"({"name": "Player", "position": [1, 0.5, 9.5]})");
    // A turn of 90 degrees about x lays the object's up along world z, which makes the portal's
    // plane upright.
    Engine::SceneObject& exit = Build(R"({"name": "Exit", "position": [20, 0, 0], "rotation": [90, 0, 0]})");
    Engine::SceneObject& entry = Build(R"({"name": "Entry", "position": [0, 0, 10], "rotation": [90, 0, 0],
                                           "PortalTeleporter": {}})");
    auto& teleporter = *entry.GetComponent<PortalTeleporter>();
    teleporter.player = player;
    teleporter.reciever = exit;

    // Still before the plane: nothing moves, then leaving keeps it where it is.
    player.GetTransform().SetPosition({1, 0.5f, 10.5f});
    // Set by hand, as no collider is involved here. At z 10.5 the player is on the side of the
    // plane at z 10 that the normal points to.
    teleporter.playerIsOverlapping = true;
    RunFrames(1);
    EXPECT_EQ(player.GetTransform().Position(), (Vector3{1, 0.5f, 10.5f}));
    EXPECT_TRUE(teleporter.playerIsOverlapping);

    player.GetTransform().SetPosition({1, 0.5f, 9.5f});
    RunFrames(1);
    // The offset from the entry is (1, 0.5, -0.5). Half a turn about y makes it (-1, 0.5, 0.5),
    // and added to the exit at x 20 it gives (19, 0.5, 0.5).
    EXPECT_NEAR(glm::distance(player.GetTransform().Position(), Vector3{19, 0.5f, 0.5f}), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(player.GetTransform().Forward(), Vector3{0, 0, -1}), 1, 1e-4f);
    // The flag is cleared with the jump, otherwise the next frame would test the player against
    // the entry again from its new place.
    EXPECT_FALSE(teleporter.playerIsOverlapping);
}

TEST_F(SeeThroughPortalsTest, APortalCameraStandsBehindItsPortalAsThePlayerStandsBeforeTheOther) {
    // Equal rotations must give exactly 0, not merely something small.
    EXPECT_EQ(AngleBetween(Math::Euler(0, 30, 0), Math::Euler(0, 30, 0)), 0);
    EXPECT_NEAR(AngleBetween(Math::Euler(0, 0, 0), Math::Euler(0, 90, 0)), 90, 1e-3f);
    Engine::SceneObject& eye = Build(R"({"name": "Eye", "position": [0, 1.5, -4], "rotation": [0, 10, 0]})");
    Engine::SceneObject& near = Build(R"({"name": "Near", "position": [0, 0, 0]})");
    Engine::SceneObject& far = Build(R"({"name": "Far", "position": [30, 0, 5], "rotation": [0, 90, 0]})");
    Engine::SceneObject& camera = Build(R"({"PortalCamera": {}})");
    auto& portalCamera = *camera.GetComponent<PortalCamera>();
    portalCamera.playerCamera = eye;
    portalCamera.portal = far;
    portalCamera.otherPortal = near;
    RunFrames(1);
    // The eye's offset from the near portal, (0, 1.5, -4), is added to the far portal's (30, 0, 5)
    // along world axes. Only the view takes the turn between the portals: 10 + 90 = 100 degrees.
    EXPECT_NEAR(glm::distance(camera.GetTransform().Position(), Vector3{30, 1.5f, 1}), 0, 1e-4f);
    EXPECT_NEAR(glm::dot(camera.GetTransform().Forward(), Math::Euler(0, 100, 0) * Math::forward), 1, 1e-4f);
}

}  // namespace

namespace {

TEST_F(SeeThroughPortalsTest, ABallRollingThroughTheTriggerIsCarriedAcross) {
    Engine::SceneObject& ball = Build(R"({"name": "Ball", "tag": "Player", "position": [0, 1.6, 8],
        "SphereCollider": {"radius": 0.5}, "Rigidbody": {"useGravity": false}})");
    Build(R"({"name": "Exit", "position": [20, 0, 0], "rotation": [90, 0, 0]})");
    // With the entry turned, the box's local z runs down in the world, so the centre of -1.6 lifts
    // it to y 1.6. It reaches from z 9.5 to 10.5, across the path of the ball at the same height.
    Engine::SceneObject& entry = Build(R"({"name": "Entry", "position": [0, 0, 10], "rotation": [90, 0, 0],
        "BoxCollider": {"isTrigger": true, "size": [3, 1, 3.2], "center": [0, 0, -1.6]}, "PortalTeleporter": {}})");
    auto& teleporter = *entry.GetComponent<PortalTeleporter>();
    teleporter.player = ball;
    teleporter.reciever = Engine::Scene::Find("Exit");
    ball.GetComponent<Engine::Rigidbody>()->SetVelocity({0, 0, 4});
    // The ball starts at x 0 and rolls along z only, so an x above 10 can come only from the jump.
    ASSERT_TRUE(RunUntil([&] { return ball.GetTransform().Position().x > 10; }, 2));
    // The velocity is turned with the position: a ball that went in along positive z comes out
    // along negative z.
    EXPECT_LT(ball.GetComponent<Engine::Rigidbody>()->Velocity().z, 0);
}

}  // namespace
