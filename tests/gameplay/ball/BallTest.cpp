#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/ball/BallFixture.h"
#include "gameplay/ball/GameInputProcessor.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/camera/CameraOperator.h"
#include "support/AllocationCount.h"

using namespace Vessa;
using StatesAir = Shared::VessaTarget::StatesAir;

namespace {

float HorizontalAngle(const Vector3& a, const Vector3& b) {
    return Math::Angle(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

}  // namespace

TEST_F(BallFixture, ADragRollsTheBallWhereItPointsAsTheCameraSeesIt) {
    struct Case {
        float heading;  // of the spawn point, in degrees
        Vector2 drag;   // up and right, in shares of the window
        Vector3 expected;
    };
    for (const Case& test :
         {Case{0, {0.3f, 0}, Math::forward}, Case{0, {0, 0.3f}, Math::right}, Case{90, {0.3f, 0}, Math::right},
          Case{90, {0, -0.3f}, Math::forward}, Case{90, {-0.2f, 0}, Math::left}}) {
        Start({{0, 0.5f, 20}, Math::Euler(0, test.heading, 0)});
        RunSeconds(3);  // the camera glides in behind the ball
        Flick(test.drag.x, test.drag.y);
        EXPECT_LT(HorizontalAngle(Target().velocity, test.expected), 3.0f) << test.heading;
        EXPECT_GT(Target().velocityMagnitude, 1.0f);
    }
}

TEST_F(BallFixture, RepeatedFlicksBringItNearItsTopSpeedAndNoFurther) {
    gameplay->SetTopSpeed(16);
    float fastest = 0;
    for (int flick = 0; flick < 25; ++flick) {
        Drag({0.5f, 0.2f}, {0.5f, 0.7f}, 6);
        fastest = std::max(fastest, Target().velocityMagnitude);
    }
    EXPECT_GT(Target().velocityMagnitude, 14.0f);
    EXPECT_LT(fastest, 16.3f);
    EXPECT_LT(std::abs(Target().position.x), 0.5f) << "straight on";
    // It rolls rather than slides: the spin matches the speed over the radius.
    EXPECT_NEAR(Math::length(Target().angularVelocity), Target().velocityMagnitude / 0.5f, 1.5f);
}

TEST_F(BallFixture, ASteepSlopeIsCappedAtThirtyMetresASecond) {
    // So steep that the ball slides once its spin is at its limit, of 26.5 m/s at this size.
    Build(R"({"layer": "Terrain Static", "position": [60, -100, 84], "rotation": [50, 0, 0],
              "BoxCollider": {"size": [10, 1, 260]}})");
    Start({{60, -4.2f, 5}, Math::identity});
    float fastest = 0;
    RunUntil([&] {
        fastest = std::max(fastest, Target().velocityMagnitude);
        return Target().position.z > 170;
    });
    // The cap acts at the start of each step, and the slope adds one step's worth before the next.
    EXPECT_GT(fastest, 29.9f);
    EXPECT_LT(fastest, 30.4f);
    EXPECT_EQ(Target().stateAir, StatesAir::GROUND) << "the pull holds it to the slope";
}

TEST_F(BallFixture, OnSlipperyGroundTheSameDragMostlySpinsTheBall) {
    Build(R"({"tag": "Slippery", "layer": "Terrain Static", "position": [60, -0.5, 190],
              "BoxCollider": {"size": [20, 1, 400], "material": "PhysicsMaterials/TerrainSlippery"}})");
    const auto flickOn = [&](float x) {
        Start({{x, 0.5f, 0}, Math::identity});
        Flick();
        RunFrames(10);
        return std::pair{Target().velocityMagnitude, Math::length(Target().angularVelocity)};
    };
    const auto [speed, spin] = flickOn(0);
    const auto [slipperySpeed, slipperySpin] = flickOn(60);
    EXPECT_TRUE(Target().isOnSlippery);
    EXPECT_LT(slipperySpeed, speed * 0.4f);
    EXPECT_GT(slipperySpin / 2, slipperySpeed * 1.5f) << "it spins much faster than it rolls";
    EXPECT_GT(slipperySpin, spin * 0.8f);
}

TEST_F(BallFixture, OffAnEdgeItIsAirborneAtTheSixthStepThenFallsToItsDeathAndComesBack) {
    int deaths = 0;
    gameplay->OnSphereDeath.Add(*this, [&] {
        ++deaths;
        gameplay->Respawn(5);
    });
    Start({{0, 0.5f, 385}, Math::identity});
    Body().SetVelocity(Math::forward * 6.0f);
    ASSERT_TRUE(RunUntil([&] { return !Properties().isOnGround; }));
    for (int step = 1; step <= 5; ++step) {
        EXPECT_EQ(Target().stateAir, StatesAir::GROUND) << step;
        EXPECT_FALSE(Properties().isInAir);
        RunFrames();
    }
    EXPECT_EQ(Target().stateAir, StatesAir::AIR_DESCENDING) << "the sixth step";
    EXPECT_TRUE(Properties().isInAir);

    // From rest at 6 m/s the allowance is 17 m and a little more.
    ASSERT_TRUE(RunUntil([&] { return deaths > 0; }, 5));
    EXPECT_EQ(deaths, 1);
    EXPECT_THAT(Target().position, IsNear(Vector3(0, 0.5f, 385), 0.01f));
    EXPECT_EQ(Target().stateAir, StatesAir::GROUND);

    // The camera starts five metres farther back, and glides in.
    const auto distance = [&] {
        return Math::distance(gameplay->GetCameraOperator()->GetTransform().Position(), Target().position);
    };
    RunFrames();
    const float start = distance();
    RunSeconds(3);
    EXPECT_GT(start, distance() + 3.5f);
    EXPECT_EQ(deaths, 1);
}

TEST_F(BallFixture, InItsFirstFiveStepsOffTheGroundADragIsUsedUpWithoutAPush) {
    namespace Feed = Engine::Input::Feed;
    Start({{0, 0.5f, 385}, Math::identity});
    Body().SetVelocity(Math::forward * 6.0f);
    ASSERT_TRUE(RunUntil([&] { return !Properties().isOnGround; }));
    // Steps two to five off the ground: the finger goes down, then drags hard to the right.
    // A frame's movement waits for the next step; what waits never grows, as every step takes it.
    Feed::FingerDown(1, {270, 300});
    RunFrames();
    float waiting = 0.0f;
    for (int step = 3; step <= 5; ++step) {
        Feed::FingerMove(1, {270.0f + 60.0f * static_cast<float>(step - 2), 300});
        RunFrames();
        EXPECT_FALSE(Properties().isInAir) << step;
        const float now = Math::length(Ball().InputProcessor()->InputContainer());
        if (step > 3) {
            EXPECT_NEAR(now, waiting, 1e-3f) << step;
        }
        waiting = now;
    }
    EXPECT_GT(waiting, 0.0f);
    EXPECT_NEAR(Body().Velocity().x, 0.0f, 1e-4f) << "neither ground nor air force";

    // From the sixth step the air force steers.
    Feed::FingerMove(1, {510, 300});
    RunFrames();
    EXPECT_TRUE(Properties().isInAir);
    EXPECT_GT(Body().Velocity().x, 0.01f);
    Feed::FingerUp(1);
}

TEST_F(BallFixture, AGroundPushIsCappedButTheSpinItGivesIsNot) {
    // A free ball, so that no contact turns push into spin or spin into push.
    Engine::SceneObject& probe = Build(R"({"position": [0, 60, 0], "SphereCollider": {"radius": 0.5},
        "Rigidbody": {"mass": 5, "useGravity": false}})");
    Shared::PhysicalSphereProperties properties;
    properties.rigidBody = probe.GetComponent<Engine::Rigidbody>();
    properties.isOnGround = true;
    // At rest the handling is 0.9: the push is 0.9 x 0.9 x 3.5 x 400 = 1134, capped at 500 with the handling of 1.25;
    // the tenth that the grip leaves, 0.1 x 0.9 x 1400 = 126, becomes a torque whole.
    PhysicalSphere::ApplyGroundForce(properties, Math::forward * 400.0f);
    RunFrames();
    const Engine::Rigidbody& body = *properties.rigidBody;
    constexpr float step = 1.0f / 60.0f;
    constexpr float inertia = 0.4f * 5 * 0.5f * 0.5f;
    EXPECT_THAT(body.Velocity(), IsNear(Math::forward * (500.0f / 5 * step), 1e-3f));
    EXPECT_THAT(body.AngularVelocity(), IsNear(Math::right * (126.0f / inertia * step), 0.01f));
}

TEST_F(BallFixture, TheForwardPushFadesTowardsTopSpeedAndATinyDragAtRestHardlyMoves) {
    Shared::PhysicalSphereProperties properties;
    properties.topSpeed = 16;
    for (const auto& [speed, attenuator] :
         {std::pair{0.0f, 1.0f}, {5.0f, 0.987f}, {10.0f, 0.964f}, {15.0f, 0.795f}, {16.0f, 0.0f}, {20.0f, 0.0f}}) {
        properties.velocityMagnitude = speed;
        EXPECT_NEAR(PhysicalSphere::GetForceAttenuator(properties), attenuator, 0.001f) << speed;
    }

    properties.velocityMagnitude = properties.relativeVelocityMagnitude = 16;
    properties.relativeVelocity = Math::forward * 16.0f;
    EXPECT_THAT(PhysicalSphere::GetConstrainedForceGround(properties, Math::forward * 10.0f),
                IsNear(Math::zero, 1e-4f));
    EXPECT_THAT(PhysicalSphere::GetConstrainedForceGround(properties, Math::back * 10.0f),
                IsNear(Math::back * 35.0f, 1e-4f));
    EXPECT_THAT(PhysicalSphere::GetConstrainedForceGround(properties, Math::right * 10.0f),
                IsNear(Math::right * 35.0f, 1e-4f));

    properties = {};
    EXPECT_THAT(PhysicalSphere::GetConstrainedForceGround(properties, Math::right * 3.0f),
                IsNear(Math::right * (3 * 3.5f * 0.02f), 1e-5f));
    EXPECT_THAT(PhysicalSphere::GetConstrainedForceGround(properties, Math::right * 4.0f),
                IsNear(Math::right * 14.0f, 1e-5f));
    EXPECT_NEAR(PhysicalSphere::GetHandlingValue(properties), 0.9f, 1e-6f);
}

TEST_F(BallFixture, TheBrakeEasesToRestOrOntoItsMark) {
    const OrientedPoint mark{{0, 0.5f, 3}, Math::identity};
    const Vector3 from = Body().Position();
    gameplay->StopSphere(true, mark);
    RunFrames();
    EXPECT_NEAR(Math::distance(Body().Position(), from), 0.06f, 0.005f);
    EXPECT_TRUE(RunUntil([&] { return !Properties().autoBraking; }));
    EXPECT_LT(Math::distance(Body().Position(), mark.position), 0.011f);
    EXPECT_EQ(Target().snapLocation.position, mark.position);

    Body().SetVelocity(Math::forward * 10.0f);
    RunFrames();
    gameplay->StopSphere(false, mark);
    EXPECT_TRUE(RunUntil([&] { return !Properties().autoBraking; }, 2));
    EXPECT_LT(Target().velocityMagnitude, 0.15f);
}

TEST_F(BallFixture, TheAutoPilotDrivesAlongItsHeadingAndLetsGoOnceThere) {
    gameplay->AutoPilot(Math::right, 8, {{0, 0.5f, 1}, Math::identity});
    EXPECT_EQ(Target().autoPilotHeadingDirection, Math::right);
    RunSeconds(2);
    EXPECT_LT(HorizontalAngle(Target().velocity, Math::right), 1.0f);
    EXPECT_NEAR(Target().velocityMagnitude, 7.5f, 0.6f) << "the road's grip holds it a little below";
    EXPECT_NEAR(Target().position.z, 1, 0.01f) << "eased onto the line of its mark";
    gameplay->StopAutoPilot();
    EXPECT_FALSE(Ball().IsAutoPiloting());

    // In the air nothing holds it back, and it lets go once it flies at that speed.
    gameplay->SetSpawnPoint({{-60, 40, 0}, Math::identity});
    gameplay->Respawn(0);
    gameplay->AutoPilot(Math::forward, 8);
    ASSERT_TRUE(RunUntil([&] { return !Ball().IsAutoPiloting(); }, 2));
    EXPECT_NEAR(Target().velocityMagnitude, 8, 0.1f);
}

TEST_F(BallFixture, EachActuatorJumpsOrLiftsAsItsRuleSays) {
    namespace Feed = Engine::Input::Feed;
    const auto hold = [&](float seconds) {
        Feed::FingerDown(1, {270, 300});
        RunSeconds(seconds);
        Feed::FingerUp(1);
        RunFrames();
    };
    const auto peak = [&](float seconds) {
        float highest = Target().position.y;
        for (int frame = 0; frame < Math::RoundToInt(seconds * 60); ++frame) {
            RunFrames();
            highest = std::max(highest, Target().position.y);
        }
        return highest;
    };

    gameplay->SetPhysicsMode(Shared::PhysicsMode::jump);
    hold(0.35f);
    EXPECT_LT(peak(1), 0.6f) << "too long for a tap";
    hold(0.25f);
    EXPECT_GT(peak(1.5f), 3.0f) << "a tap jumps";

    // The jetpack fires once a finger has been still on the ground for a tenth of a second.
    gameplay->SetPhysicsMode(Shared::PhysicsMode::jetpack);
    RunSeconds(2);
    Feed::FingerDown(1, {270, 300});
    RunSeconds(0.4f);
    EXPECT_GT(Target().position.y, 1.0f);
    EXPECT_TRUE(Target().usingJetPack);
    EXPECT_LT(Target().jetpackChargeTimeLeft, 0.3f);
    Feed::FingerUp(1);
    RunSeconds(4);
    EXPECT_FLOAT_EQ(Target().jetpackChargeTimeLeft, 0.5f) << "refilled on the ground";

    // A power bomb's jetpack hands the ball back once its second of lift is used.
    Target().jetpackChargeTimeLeft = Target().jetpackChargeTotalTime = 1;
    gameplay->SetPhysicsMode(Shared::PhysicsMode::jetpackPowerup);
    RunSeconds(2);
    EXPECT_EQ(Target().currentPhysicsMode, Shared::PhysicsMode::jetpackPowerup) << "no touch, no lift";
    hold(1.2f);
    EXPECT_EQ(Target().currentPhysicsMode, Shared::PhysicsMode::normal);

    // The button's jetpack lifts while it is switched on and charge is left.
    RunSeconds(3);
    Target().jetpackChargeTimeLeft = Target().jetpackChargeTotalTime = 0.5f;
    gameplay->SetPhysicsMode(Shared::PhysicsMode::jetpackButton);
    Target().usingJetPack = true;
    EXPECT_GT(peak(0.6f), 1.0f);
    EXPECT_FALSE(Target().usingJetPack);
}

TEST_F(BallFixture, TheJetpacksTouchAverageFallsWithEveryStepSoASlowSteadyDragLiftsAndASwipeDoesNot) {
    namespace Feed = Engine::Input::Feed;
    gameplay->SetPhysicsMode(Shared::PhysicsMode::jetpack);
    // Every step adds its squared input to the average and divides by the count of steps, so a steady drag whose
    // true mean stays far above the limit of 0.2 still comes under it after a few steps.
    const auto liftsWhileDragging = [&](float pixelsPerFrame) {
        Feed::FingerDown(1, {270, 100});
        RunFrames();
        bool lifted = false;
        for (int frame = 1; frame <= 30; ++frame) {
            Feed::FingerMove(1, {270, 100 + pixelsPerFrame * static_cast<float>(frame)});
            RunFrames();
            lifted = lifted || Target().usingJetPack;
        }
        Feed::FingerUp(1);
        RunSeconds(3);
        return lifted;
    };
    EXPECT_TRUE(liftsWhileDragging(1.0f)) << "more than one unit squared a step, yet it lifts";
    EXPECT_FALSE(liftsWhileDragging(25.0f)) << "a swipe along the ground";
}

TEST_F(BallFixture, TheHubRelaysWhatTheBallTouchesOnlyWhileActivated) {
    int keys = 0;
    int respawns = 0;
    gameplay->OnKeyReached.Add(*this, [&](Engine::Collider&) { ++keys; });
    gameplay->OnSphereRespawned.Add(*this, [&] { ++respawns; });
    auto& key =
        Build(R"({"tag": "LevelKey", "position": [0, 0.5, 3], "SphereCollider": {"radius": 0.4, "isTrigger": true}})");
    auto& bomb =
        Build(R"({"tag": "PowerBomb", "position": [0, 0.5, 3], "SphereCollider": {"radius": 0.4, "isTrigger": true}})");
    const auto rollThrough = [&] {
        gameplay->Respawn(0);
        Body().SetVelocity(Math::forward * 6.0f);
        RunSeconds(1.5f);
    };

    gameplay->Activate();  // a second time: still one listener
    rollThrough();
    EXPECT_EQ(keys, 1);
    EXPECT_FALSE(bomb.IsActiveSelf()) << "the power bomb is taken";
    EXPECT_EQ(Target().currentPhysicsMode, Shared::PhysicsMode::jetpackPowerup);
    EXPECT_FLOAT_EQ(Target().jetpackChargeTimeLeft, 1.0f);

    gameplay->Deactivate();
    gameplay->Deactivate();
    EXPECT_TRUE(Body().IsKinematic());
    gameplay->Activate();
    gameplay->Deactivate();
    gameplay->Activate();
    key.GetTransform().SetPosition({0, 0.5f, 3});
    rollThrough();
    EXPECT_EQ(keys, 2);
    EXPECT_EQ(respawns, 2);
    EXPECT_EQ(gameplay->GetLoadPercent(), 0.0f);
}

TEST_F(BallFixture, TheBallsPhysicsStepAllocatesNothing) {
    namespace Feed = Engine::Input::Feed;
    float y = 100;
    const auto drag = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Feed::FingerMove(1, {270, y += 3});
            RunFrames();
        }
    };
    // A touch that begins is remembered by the input sources, which is not the ball's doing.
    Feed::FingerDown(1, {270, y});
    for (const auto mode : {Shared::PhysicsMode::normal, Shared::PhysicsMode::jetpack}) {
        Ball().SetPhysicsMode(mode);  // the ball's alone: the visible jetpack's flames are no part of its step
        drag(60);
        const std::size_t before = AllocationCount();
        drag(60);
        EXPECT_EQ(AllocationCount(), before) << Engine::EnumName(mode);
        EXPECT_GT(Target().velocityMagnitude, 1.0f) << "it rolled all the while";
    }
}

TEST_F(BallFixture, DragsAreMeasuredOnTheReferenceScreenAndOnlyTheFirstFingerSteers) {
    GameInputProcessor& input = *Ball().InputProcessor();
    // No density is known: a window 960 pixels high counts 750 / 960 of a reference pixel, weighed by 1.5.
    EXPECT_THAT(input.StandardizeDelta({10, 0}), IsNear(Vector2(10 * 750 / 960.0f * 1.5f, 0), 1e-4f));
    EXPECT_NEAR(Math::length(input.StandardizeDelta({0, 5000})), 1000 * 1.5f, 0.01f) << "capped per movement";

    gameplay->SetInteractable(false);
    namespace Feed = Engine::Input::Feed;
    Feed::FingerDown(1, {270, 300});
    RunFrames();
    Feed::FingerDown(2, {100, 300});
    RunFrames();
    Feed::FingerMove(2, {100, 500});
    RunFrames();
    EXPECT_EQ(input.ConsumeVessaInput(), Math::zero) << "a second finger does not steer";
    EXPECT_TRUE(input.IsTouchingBall());

    // A finger that the platform cancels lets the next one steer.
    Feed::CancelFingers();
    RunFrames();
    EXPECT_FALSE(input.IsTouchingBall());
    Feed::FingerDown(3, {270, 300});
    RunFrames();
    Feed::FingerMove(3, {270, 400});
    RunFrames();
    EXPECT_GT(input.ConsumeVessaInput().z, 100.0f);
    Feed::FingerUp(3);

    Feed::MouseMove({270, 300});
    Feed::MouseButtonChange(Engine::MouseButton::Right, true);
    RunFrames();
    Feed::MouseMove({270, 600});
    RunFrames();
    Feed::MouseButtonChange(Engine::MouseButton::Right, false);
    RunFrames();
    EXPECT_EQ(input.ConsumeVessaInput(), Math::zero) << "the right button does nothing";
    EXPECT_FALSE(input.IsTouchingBall());
}

TEST_F(BallFixture, TheHubSaysOnceThatItIsLoadedAndRespawnsTheVisibleBallAsAsked) {
    int loaded = 0;
    gameplay->OnLoaded.Add(*this, [&] { ++loaded; });
    gameplay->Init();
    EXPECT_FALSE(gameplay->IsActivated()) << "Init deactivates";
    RunFrames(3);
    EXPECT_EQ(loaded, 1);

    const auto visible = gameplay->GetVisualSphereGameController();
    ASSERT_TRUE(visible) << "stand-alone, the hub made its own visible ball";
    const auto transition = gameplay->GetTransitionCamera();
    gameplay->Respawn(Vector3(100, 100, 0), 5);
    EXPECT_TRUE(transition->IsEnabled());
    EXPECT_TRUE(visible->IsArriving());
    RunSeconds(0.6f);
    EXPECT_FALSE(transition->IsEnabled());
    EXPECT_THAT(visible->GetTransform().Position(), IsNear(Target().position, 1e-4f));

    gameplay->RespawnHalf(0);
    EXPECT_FALSE(visible->view->Object().IsActiveSelf());
    gameplay->Hide();
    EXPECT_FALSE(gameplay->GetCameraOperator()->theCamera->Object().IsActiveSelf());

    gameplay->Pause(true);
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    gameplay->Pause(false);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(BallFixture, TheDPadPushesAlongTheHeadingAndTurnsIt) {
    Start({{0, 0.5f, 0}, Math::Euler(0, 90, 0)});
    const auto step = [&](Vector2 input, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Shared::PhysicalSphereProperties properties = Properties();
            if (PhysicalSphere::HaveDPadInput(input)) PhysicalSphere::HandleDPadInputOnGround(properties, input);
            RunFrames();
        }
    };
    step({0, 1}, 15);
    EXPECT_GT(Target().velocity.x, 2.0f) << "along the heading, to world right";
    EXPECT_NEAR(Target().velocity.z, 0, 0.05f);

    step({0.000005f, 0}, 30);
    EXPECT_NEAR(Target().velocity.z, 0, 0.05f) << "too little to count";
    step({1, 0}, 30);
    EXPECT_LT(Target().velocity.z, -0.5f) << "a push to the right turns it clockwise seen from above";
}
