/*
 * Drives the camera rig frame by frame and checks where it ends up. The tests write the ball's
 * state straight into a VessaTarget, let time pass so that the rig can react, then read its pose,
 * often as distance, heading and tilt. Many checks wait some seconds because the view glides to
 * its framing, while others look after a frame or two to catch a jump or a limited step. The rig
 * carries the view and the camera has its own local position within it, so a shake can be told
 * from a move of the rig.
 */
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/camera/free/FollowModes.h"
#include "gameplay/camera/providers/HardSectionFinishCameraPoseProvider.h"
#include "gameplay/opponents/PVPBall.h"
#include "support/EngineTest.h"

using namespace Vessa;
using enum CameraMode;
using Shared::VessaTarget;
namespace Feed = Engine::Input::Feed;

/// The game's rig on a ball that rests away from the origin and faces world right.
struct CameraTest : EngineTest {
    // The ball gets its place and heading before Init and the first Respawn, so the rig starts out
    // behind it. World right is a heading of 90, on which the expected headings below build.
    CameraTest() {
        ball->position = {5, 2, 30};
        ball->heading = ball->autoPilotHeadingDirection = Math::right;
        rig->vessaTarget = ball;
        rig->Init();
        rig->SetActive(true);
        Respawn(0);
    }

    void Respawn(float distanceOffset) {
        rig->Reset({ball->position, Math::LookRotation(ball->heading)}, distanceOffset);
        RunFrames();
    }

    // Writes the velocity and the values derived from it together, so that they agree. The
    // position is left alone. The velocity must not be zero, since its direction becomes the
    // heading.
    void Roll(const Vector3& velocity) {
        ball->velocity = velocity;
        ball->velocityMagnitude = Math::length(velocity);
        ball->velocityHorizontalSqrMagnitude = velocity.x * velocity.x + velocity.z * velocity.z;
        ball->heading = Math::Normalized(velocity);
    }

    [[nodiscard]] OrientedPoint Pose() const { return OrientedPoint(rig->GetTransform()); }
    // Brought to the range around zero, so 350 reads as -10. A half turn may come out with either
    // sign, so a test of one takes the absolute value.
    [[nodiscard]] float Heading() const { return Math::DeltaAngle(0, rig->GetTransform().EulerAngles().y); }
    [[nodiscard]] float Tilt() const { return Math::DeltaAngle(0, rig->GetTransform().EulerAngles().x); }
    /// How far back it stands in a view with the chase's offset.
    [[nodiscard]] float Distance() const { return Pose().InverseTransformPoint(ball->position + Math::down * 0.5f).z; }

    Engine::Ref<VessaTarget> ball = Build(R"({"VessaTarget": {}})").GetComponent<VessaTarget>();
    Engine::Ref<CameraOperator> rig = Engine::Instantiate("Prefabs/CameraRig").GetComponent<CameraOperator>();
};

TEST_F(CameraTest, ARespawnGlidesInFromBehindTheSpawnPoint) {
    Respawn(5);
    EXPECT_NEAR(Heading(), 90, 0.01);
    // One frame of 1/60 second at a rate of 4 takes 5 × 4 / 60 = 0.33 off the extra 5 metres,
    // leaving 9.67.
    EXPECT_NEAR(Distance(), 10 - 5 * 4 / 60.0, 0.01);
    RunSeconds(3);
    EXPECT_NEAR(Distance(), 5, 0.01);

    // The ball sits a little below the middle, and leaves the upper screen to the road.
    const Vector3 onScreen = rig->theCamera->WorldToViewportPoint(ball->position);
    EXPECT_THAT(Vector2(onScreen), IsNear(Vector2(0.5f, 0.42f), 0.02f));
}

TEST_F(CameraTest, TheChaseViewFollowsSpeedAndSlope) {
    struct Case {
        Vector3 velocity;
        bool isOnMovingObject;
        float distance;
        float tilt;
    };
    // The distances fit 5 + (speed² - 16) / 100 with 5 as the floor: 22 gives 5 + 4.68, while 3
    // stays at 5. Rolling straight up flattens the tilt from 26 to 0 and straight down adds 60,
    // except on a moving object, where the slope is ignored.
    for (const Case& test :
         {Case{{3, 0, 0}, false, 5, 26}, Case{{22, 0, 0}, false, 9.68f, 26}, Case{{0, 30, 0}, false, 13.84f, 0},
          Case{{0, -3, 0}, false, 5, 86}, Case{{0, -3, 0}, true, 5, 26}}) {
        Roll(test.velocity);
        ball->isOnMovingObject = test.isOnMovingObject;
        RunSeconds(6);
        EXPECT_NEAR(Distance(), test.distance, 0.01);
        EXPECT_NEAR(Tilt(), test.tilt, 0.05);
    }
}

TEST_F(CameraTest, ItTurnsTheShortWayAtALimitedPace) {
    // From 90 to 350 it is 100 degrees down through zero or 260 up, so one second at 30 degrees
    // must lead to 60, not 120.
    ball->heading = Math::Euler(0, 350, 0) * Math::forward;
    RunSeconds(1);
    EXPECT_NEAR(Heading(), 60, 0.1) << "behind a ball at rest, 30 degrees a second";

    // Heading 250 is 170 degrees further down from 60 and 190 the other way, so two frames of 5
    // lead to 50.
    Roll(Math::Euler(0, 250, 0) * Math::forward * 20.0f);
    RunFrames(2);
    EXPECT_NEAR(Heading(), 50, 0.1) << "never more than 5 degrees a frame";
}

TEST_F(CameraTest, ALaunchWidensTheViewAndAJumpDoesNot) {
    Roll({0, 10, 0});
    ball->stateAir = VessaTarget::StatesAir::AIR_ASCENDING;
    // A jump at speed 10 keeps the distance that speed alone gives, 5 + 84 / 100 = 5.84; the same
    // ascent without a jump stands further back.
    for (const auto& [isJumping, distance] : {std::pair{true, 5.84}, std::pair{false, 8.3}}) {
        ball->isJumping = isJumping;
        RunSeconds(3);
        EXPECT_NEAR(Distance(), distance, 0.01);
    }

    Roll({0, -10, 0});
    ball->stateAir = VessaTarget::StatesAir::AIR_DESCENDING;
    RunSeconds(5);
    // Falling straight down at speed 10 adds 30 degrees to the resting 26 here, not the 60 of a
    // steep slope.
    EXPECT_NEAR(Tilt(), 56, 0.05);
    ball->stateAir = VessaTarget::StatesAir::GROUND;
    RunSeconds(3);
    // Back on the ground the distance follows from speed alone again.
    EXPECT_NEAR(Distance(), 5.84, 0.01);
}

TEST_F(CameraTest, EachModeSettlesOnItsFraming) {
    struct Case {
        CameraMode mode;
        GameCameraProps view;
        /// How far its sway and bob may take it, in metres.
        float play = 0.02f;
    };
    const Vector3 at = ball->position;
    const Vector3 stop(8, 2, 30);
    ball->velocityMagnitude = 2;  // The chase view hardly tilts behind a ball at rest.
    // The stop lies three metres from the ball, so a mode that frames the wrong one of the two
    // misses by far more than its play.
    ball->snapLocation = {stop, Math::LookRotation(Math::right)};
    // After the point come distance, heading, tilt and a vertical shift; the first row is the
    // chase view behind a ball heading 90.
    const Case cases[]{
        {game, {at, 5, 90, 26, -0.5f}},
        {gameRacesWide, {at, 8, 0, 35, -0.5f}},
        {gameStart, {at, 5, 90, 26, -0.5f}},
        {gameContinue, {at, 5, 90, 26, -0.5f}},
        {gameTutorial, {at, 10, 90, 36, -0.5f}},
        {gameRacesStart, {at, 5, 90, 26, -0.5f}},
        {gameStartRaces, {at, 5, 90, 26, -0.5f}},
        {gameStartRacesWide, {at, 10, 0, 26, -0.5f}},
        {menu, {at, 5, -12, 20, 0}, 0.15f},
        {garage, {at, 2.75f, 110, 15, -1.2f}},
        {ballsCollection, {at, 4.49f, 104.41f, 42.17f, -2.8f}},
        {ballsProgression, {at, 2.6f, 110, 15, -1.2f}},
        {gate, {at, 7, 90, 26, -0.5f}},
        {gateFinish, {stop + Math::left * 10.0f, 8, 0, 31, -0.5f}, 0.15f},
        {gateFinishWorlds, {stop + Math::left * 3.0f, 3, 0, 10, 0}, 0.15f},
        {gateFinishWorldsChange, {stop + Math::left * 3.0f, 2, 0, 10, 0}, 0.15f},
        {gameFinishPortals, {stop, 5, 0, 31, -0.5f}, 0.15f},
        {gameFinishRaces, {stop, 15, 90, 31, -0.5f}, 0.15f},
        {roullete, {stop, 13, 0, 31, -0.5f}, 0.15f},
        {pvpStart, {at, 5, 90, 26, -0.5f}},
        {pvpGoal, {{0, 0, 15.7f}, 10, 0, 20, -0.5f}},
        {droneFly, {at, 10, 90, 26, -3.5f}},
    };
    for (const Case& test : cases) {
        // Going through game first means that a mode is entered from the same mode each time and
        // not from the row before it.
        rig->ChangeMode(game);
        rig->ChangeMode(test.mode);
        RunSeconds(12);
        EXPECT_THAT(Pose().position, IsNear(test.view.ToPose().position, test.play)) << Engine::EnumName(test.mode);
        EXPECT_LT(Math::Angle(Pose().rotation, test.view.ToPose().rotation), 1.1f) << Engine::EnumName(test.mode);
    }
}

TEST_F(CameraTest, TheRoadOfALevelHasNoCuts) {
    // With the stop at the ball itself, the finish views have no other place to travel to, and a
    // large step can only come from the change of mode.
    ball->snapLocation = {ball->position, Math::identity};
    for (const CameraMode mode : {menu, ballsProgression, menu, gameStart, game, gameTutorial, game, droneFly, game,
                                  gateFinish, gameContinue, game, gateFinish, menu}) {
        rig->ChangeMode(mode);
        const OrientedPoint before = Pose();
        RunFrames();
        EXPECT_THAT(Pose().position, IsNear(before.position, 1.0f)) << Engine::EnumName(mode);
        RunSeconds(4);
    }
}

TEST_F(CameraTest, RacesAndMatchesOpenOnAFramingOfTheirOwn) {
    // Opens a mode from a settled menu view and runs a single frame, so the checks right after it
    // see the opening framing before a glide could have reached it.
    const auto open = [&](CameraMode mode) {
        rig->ChangeMode(menu);
        Respawn(0);
        RunSeconds(5);
        rig->ChangeMode(mode);
        RunFrames();
    };
    open(gameRacesPrepare);
    // The view may open on either side of the ball, hence the absolute heading.
    EXPECT_THAT(Vector3(Distance(), std::abs(Heading()), Tilt()), IsNear(Vector3(16, 45, 37), 0.5f));
    open(gameStartRaces);
    // Measured from the menu's heading of -12, again to either side; the wider tolerance leaves
    // room for movement already under way.
    EXPECT_THAT(Vector3(Distance(), std::abs(Heading() + 12), Tilt()), IsNear(Vector3(20, 90, 80), 4.5f));

    for (const auto& [mode, heading, tilt] :
         {std::tuple{pvpEnter, 50 - 10 / 6.0f, 55.0f}, std::tuple{worlds, 152.0f, 28.0f}}) {
        open(mode);
        RunSeconds(5);
        EXPECT_THAT(Vector2(Heading(), Tilt()), IsNear(Vector2(heading, tilt), 0.5f)) << "five seconds into the orbit";
    }
}

TEST_F(CameraTest, ItFacesTheGoalBallAndTheGoalThatTookIt) {
    const auto goalBall = Engine::SceneObject::Create("Goal ball").AddComponent<PVPBall>().GetComponent<PVPBall>();
    PVPBall::instance = goalBall;
    // From the ball at (5, 2, 30) this is 31 metres left and 31 back, a heading of -135.
    goalBall->GetTransform().SetPosition({-26, 2, -1});
    RunSeconds(10);
    EXPECT_NEAR(Heading(), -135, 0.1);

    rig->ChangeMode(pvpGoal);
    RunSeconds(3);
    EXPECT_NEAR(std::abs(Heading()), 180, 0.1);
    EXPECT_NEAR(Pose().position.z, -6.6, 0.1);
}

TEST_F(CameraTest, AHardSectionEndsOnItsPanoramaUnlessTheModeIsLeft) {
    const OrientedPoint panorama{ball->position + Vector3(0, 18, 13), Math::Euler(30, 180, 0)};
    rig->GetHardSectionFinishCameraPoseProvider().panoramaPoint = panorama;
    const OrientedPoint chase = Pose();
    // Each visit stays just short of the moment the view leaves the chase. If the wait were not
    // started afresh on re-entry, the second visit would reach 1.8 seconds and have moved off.
    for (int visit = 0; visit < 2; ++visit) {
        rig->ChangeMode(game);
        rig->ChangeMode(hardSectionFinish);
        RunSeconds(0.9f);
        EXPECT_THAT(Pose().position, IsNear(chase.position, 0.01f));
    }
    RunSeconds(12);
    EXPECT_THAT(Pose().position, IsNear(panorama.position, 1.0f));
    EXPECT_LT(Math::Angle(Pose().rotation, panorama.rotation), 0.2f);
}

TEST_F(CameraTest, AModeWithoutAProviderKeepsTheViewAndAnInactiveRigStandsStill) {
    rig->ChangeMode(gameFinish);
    Respawn(5);
    EXPECT_EQ(rig->CurrentMode(), gameFinish);
    // In the game mode one frame after this respawn would stand at 9.67; still reading 5 shows
    // that the view was left as it was.
    EXPECT_NEAR(Distance(), 5, 0.01);

    const OrientedPoint before = Pose();
    rig->SetActive(false);
    ball->position.y += 10;
    RunFrames();
    EXPECT_EQ(Pose().position, before.position);
}

TEST_F(CameraTest, AShakeMovesOnlyTheCameraIsNotProlongedAndEndsCentred) {
    const Engine::Transform& camera = rig->theCamera->GetTransform();
    const Vector3 rigPosition = Pose().position;
    rig->Shake(0.4f, 0.05f);
    // Must be ignored while the first shake runs: otherwise the camera could stray far beyond 0.08
    // and would still be shaking after 0.45 seconds.
    rig->Shake(5, 5);
    RunSeconds(0.25f);
    EXPECT_NE(camera.LocalPosition(), Math::zero);
    EXPECT_THAT(camera.LocalPosition(), IsNear(Math::zero, 0.08f));
    EXPECT_THAT(Pose().position, IsNear(rigPosition, 1e-4f));
    RunSeconds(0.2f);
    EXPECT_EQ(camera.LocalPosition(), Math::zero);

    rig->Shake(5, 1);
    // Disabling the rig in the middle of a shake must also bring the camera back to its centre,
    // with most of the five seconds still to run.
    rig->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(camera.LocalPosition(), Math::zero);
}

TEST_F(CameraTest, DevelopersCycleThroughFreeLookAndTheOrbit) {
    const OrientedPoint chase = Pose();
    // Without an argument ChangeMode steps through the developers' views: free look, then the
    // orbit, then back to play.
    rig->ChangeMode();
    EXPECT_TRUE(rig->RestrictPlayerControl());
    Feed::KeyChange(Engine::Key::W, true);
    RunSeconds(1);
    // Free look flies along the view's own forward axis, tilt included, at 10 metres a second.
    EXPECT_THAT(Pose().position, IsNear(chase.TransformPoint({0, 0, 10}), 0.01f));

    rig->ChangeMode();
    RunFrames();
    // The orbit starts level and five metres behind the ball, which faces right.
    EXPECT_THAT(Pose().position, IsNear(ball->position + Math::left * 5.0f, 0.01f));
    // The mouse's first report only places it; the orbit turns with the motion after it.
    Feed::MouseMove({0, 0});
    RunFrames();
    Feed::MouseMove({0, 500});
    RunFrames();
    EXPECT_NEAR(Tilt(), 81.82, 0.05);

    rig->ChangeMode();
    EXPECT_FALSE(rig->RestrictPlayerControl());
}

TEST_F(CameraTest, ACinematicShotTakesOverOnlyForThePlayersBall) {
    Engine::SceneObject& shot = Build(R"({"CinematicCamera": {}, "children": [
        {"name": "Zone", "BoxCollider": {"isTrigger": true}},
        {"name": "Shot", "position": [9, 9, 9], "Camera": {}}]})");
    const auto camera = shot.GetComponentInChildren<Engine::Camera>();
    // Both the body and the trigger zone are built at the origin, so they overlap at once; the
    // frames let physics report it. Doubled braces are how fmt writes a single one.
    const auto enter = [&](std::string_view layer) {
        Build(fmt::format(R"({{"layer": "{}", "Rigidbody": {{}}, "SphereCollider": {{}}}})", layer));
        RunFrames(2);
    };
    RunFrames();
    enter("Default");
    EXPECT_FALSE(camera->IsEnabled());

    enter("VessaSphere");
    // A greater depth draws this camera over the rig's, which stays as it is.
    EXPECT_TRUE(camera->IsEnabled() && camera->depth > rig->theCamera->depth);
    // The shot begins near the rig's pose and needs up to a second to reach its own place, so the
    // switch is no cut.
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Pose().position, 0.2f));
    RunSeconds(1);
    EXPECT_THAT(camera->GetTransform().Position(), IsNear(Vector3(9), 1e-3f));
}

TEST_F(CameraTest, FollowModesLimitTheirStep) {
    const Vector3 far(0, 0, 100);
    // A factor of 7 is held to 1, so the step lands on the target and not beyond it.
    EXPECT_EQ(TelvaneX::LerpFollowMode(7).GetIntermediateValue({}, far), far);
    // Speed 6 over a frame of 1/60 second allows 0.1 metres.
    EXPECT_NEAR(TelvaneX::ConstantSpeedFollowMode(6).GetIntermediateValue({}, far).z, 0.1, 1e-4);
    // It starts from rest, so its first step stays below the 0.1 that its top speed would allow.
    EXPECT_THAT(TelvaneX::SmoothDampFollowMode(0.1f, 6).GetIntermediateValue({}, far).z,
                testing::AllOf(testing::Gt(0), testing::Lt(0.1)));
}
