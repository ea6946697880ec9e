/*
 * Puts one PhysicalOpponent through real physics steps and checks its events, the ground state it
 * reports, how its push acts on different surfaces, and when a fall kills it. The fixture builds a
 * road and a ball, hangs a HeldSteering on the ball as its input processor, and settles the ball
 * with Place. A test then sets the held steering or a rolling speed, runs frames or seconds, and
 * reads the result through Target, Body and Contacts. Steering and ball properties stay as they
 * were last set, so the order of steps within a test matters.
 */
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "foundation/ball/VessaTarget.h"
#include "foundation/game/GameConfig.h"
#include "gameplay/opponents/AIInputProcessor.h"
#include "gameplay/opponents/PhysicalOpponent.h"
#include "gameplay/terrain/TemporaryTerrain.h"
#include "support/AllocationCount.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using StatesAir = Shared::VessaTarget::StatesAir;
using GroundType = Shared::VessaTarget::GroundType;

/// Steers with whatever the test holds, every frame.
class HeldSteering final : public AI::AIInputProcessor {
public:
    // Stays in force until a test changes it, through Place and Respawn as well. The tests count
    // on its starting at zero.
    Vector3 steering;

private:
    void OnUpdate() override { inputContainer = steering; }
};

/// An opponent at rest on a flat road 400 m long along +z, active and taking its steering.
class OpponentBallTest : public EngineTest {
protected:
    // The road and the ball already exist here, since members are initialised in the order they
    // are declared. The steering has to be wired in before Place, which runs the first frames.
    OpponentBallTest() {
        steering = &ball.Object().AddComponent<HeldSteering>();
        ball.inputProcessor = Engine::Ref<AI::AIInputProcessor>(steering);
        Place({0, 0.5f, 0});
    }

    // Moves the ball by way of its spawn point, which therefore has to be set before Respawn. The
    // half second lets it settle into contact, but held steering pushes it during that time too,
    // so tests clear the steering before they call this.
    void Place(const Vector3& at) {
        ball.Target().spawnPoint = {at, Math::identity};
        ball.Respawn();
        ball.SetActive(true);
        ball.SetInteractable(true);
        RunSeconds(0.5f);
    }

    /// Rolling along the road at that speed, without a slide.
    void Roll(float speed) const {
        Body().SetVelocity(Math::forward * speed);
        // Spin that matches the speed at a radius of 0.5 m: 6 m/s needs 12 rad/s about +x, which
        // makes the point touching the road stand still, so friction has nothing to correct.
        Body().SetAngularVelocity(Math::right * (speed / 0.5f));
    }

    [[nodiscard]] Shared::VessaTarget& Target() const { return ball.Target(); }
    [[nodiscard]] Engine::Rigidbody& Body() const { return *ball.GetComponent<Engine::Rigidbody>(); }

    // Centred at y -0.5 and 1 m thick, its top lies at y 0, so a ball of radius 0.5 rests with its
    // centre at 0.5. Along z it reaches from -10 to 390.
    Engine::SceneObject& road = Build(R"({"name": "Road", "layer": "Terrain Static", "position": [0, -0.5, 190],
        "BoxCollider": {"size": [20, 1, 400], "material": "PhysicsMaterials/Terrain"}})");
    PhysicalOpponent& ball = PhysicalOpponent::Create("Tarvik");
    HeldSteering* steering = nullptr;
};

TEST_F(OpponentBallTest, OnlyTheFirstPushAfterAResetIsAFirstTouch) {
    int touches = 0;
    ball.OnSphereFirstTouch.Add(*this, [&] { ++touches; });
    RunSeconds(0.3f);
    EXPECT_EQ(touches, 0) << "a zero vector is no touch";
    EXPECT_LT(Target().velocityMagnitude, 0.01f) << "and no push";

    steering->steering = Math::forward * 40.0f;
    RunSeconds(0.5f);
    EXPECT_EQ(touches, 1);
    EXPECT_GT(Target().velocityMagnitude, 1.0f);

    // Cleared before the respawn, since a push still held would raise the second touch at once and
    // the next check would not find 1.
    steering->steering = Math::zero;
    ball.Respawn();
    RunSeconds(0.2f);
    EXPECT_EQ(touches, 1);
    steering->steering = Math::forward * 40.0f;
    RunSeconds(0.2f);
    EXPECT_EQ(touches, 2);

    // Without its interaction it takes no steering, and touches nothing.
    ball.Respawn();
    // The steering is still held at 40 here, so the missing touch can come only from the lost
    // interaction and not from a lack of input.
    ball.SetInteractable(false);
    RunSeconds(0.3f);
    EXPECT_EQ(touches, 2);
    EXPECT_LT(Target().velocityMagnitude, 0.01f);
}

TEST_F(OpponentBallTest, EachTriggerTagRaisesItsOwnEventOnlyForAnActiveBall) {
    std::vector<std::string> heard;
    // Makes a handler that notes its name. The name is captured by value because the parameter
    // ends when hear returns, while the list is captured by reference so that all handlers write
    // to the same one.
    const auto hear = [&](const char* what) { return [&heard, what](Engine::Collider&) { heard.emplace_back(what); }; };
    ball.OnSpawnpointTriggerEnter.Add(*this, hear("spawnpoint"));
    ball.OnFinishTriggerEnter.Add(*this, hear("finish"));
    ball.OnCollectableTriggerEnter.Add(*this, hear("collectable"));
    ball.OnKeyTriggerEnter.Add(*this, hear("key"));
    // This event belongs to the class and not to one ball, so the handler is told which opponent
    // it was and checks it.
    PhysicalOpponent::OnPowerBombReached.Add(*this, [&](PhysicalOpponent& who, Engine::Collider&) {
        EXPECT_EQ(&who, &ball);
        heard.emplace_back("bomb");
    });
    const struct {
        const char* tag;
        std::vector<std::string> heard;
    } cases[] = {{"Spawnpoint", {"spawnpoint"}},
                 {"Finish", {"finish"}},
                 {"Collectable", {"collectable"}},
                 {"LevelKey", {"key"}},
                 {"PowerBomb", {"bomb"}},
                 {"LevelStar", {}},
                 {"Explosive", {}}};
    for (const auto& [tag, expected] : cases) {
        heard.clear();
        // Rolling from z 0 at 6 m/s, the ball meets this sphere at about z 2.1, after some 0.35 s,
        // and is well past it when the second is over. The whole list is compared, so an event
        // raised twice fails as well.
        Engine::SceneObject& trigger = Build(fmt::format(
            R"({{"tag": "{}", "position": [0, 0.5, 3], "SphereCollider": {{"radius": 0.4, "isTrigger": true}}}})",
            tag));
        Place({0, 0.5f, 0});
        Roll(6.0f);
        RunSeconds(1.0f);
        EXPECT_EQ(heard, expected) << tag;
        // The next case puts its trigger in the same spot, and one left behind would add its own
        // event to that list.
        Engine::DestroyImmediate(trigger);
    }

    // Out of play, its collider is off and nothing is entered.
    heard.clear();
    Build(R"({"tag": "LevelKey", "position": [0, 0.5, 0], "SphereCollider": {"radius": 0.4, "isTrigger": true}})");
    ball.SetActive(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(OpponentBallTest, TheFinishPushesItOnAlongItsMotionForOneStep) {
    Build(R"({"tag": "Finish", "position": [0, 0.5, 4], "BoxCollider": {"size": [20, 3, 1], "isTrigger": true}})");
    // Zero stands for not entered yet. The handler replaces it with the forward speed at entry,
    // before the push has acted.
    float entered = 0.0f;
    ball.OnFinishTriggerEnter.Add(*this, [&](Engine::Collider&) { entered = Body().Velocity().z; });
    Roll(20.0f);
    ASSERT_TRUE(RunUntil([&] { return entered > 0.0f; }, 1.0f));
    // 20 m/s x 500 N s/m for one step of a ball of its mass; the speed limit takes it back in the step after.
    const float kick = 20.0f * 500.0f / GameConfig::BALL_MASS * Engine::Time::FixedDeltaTime();
    RunFrames();
    EXPECT_NEAR(Body().Velocity().z, entered + kick, kick * 0.1f);
    RunFrames();
    EXPECT_LT(Math::length(Body().Velocity()), GameConfig::VELOCITY_LIMIT + 0.5f);
}

TEST_F(OpponentBallTest, TheGroundNormalIsTheMostUpwardContactAndAPipeIsLevel) {
    // The pipe is tilted just as the slope is, yet has to report straight up, which tells the
    // effect of the tag from that of the tilt. Slippery ground keeps the type TERRAIN and shows
    // only in its own flag.
    const struct {
        const char* what;
        const char* tag;
        float tilt;  // degrees about x
        Vector3 normal;
        GroundType type;
        bool slippery;
    } cases[] = {
        {"a slope", "Untagged", 20, Math::Euler(20.0f, 0.0f, 0.0f) * Math::up, GroundType::TERRAIN, false},
        {"a tilted pipe", "Pipe", 20, Math::up, GroundType::PIPE, false},
        {"slippery ground", "Slippery", 0, Math::up, GroundType::TERRAIN, true},
    };
    for (const auto& [what, tag, tilt, normal, type, slippery] : cases) {
        // At x 100 it is clear of the road, which ends at x 10, so exactly one contact can be
        // expected. The ball starts about half a metre above it and drops onto it while Place
        // runs.
        Engine::SceneObject& ground = Build(fmt::format(
            R"({{"tag": "{}", "layer": "Terrain Static", "position": [100, 0, 0], "rotation": [{}, 0, 0],
                 "BoxCollider": {{"size": [20, 1, 20], "material": "PhysicsMaterials/Terrain"}}}})",
            tag, tilt));
        Place({100, 1.5f, 0});
        EXPECT_THAT(Target().groundNormal, IsNear(normal, 1e-3f)) << what;
        EXPECT_EQ(Target().groundType, type) << what;
        EXPECT_EQ(Target().isOnSlippery, slippery) << what;
        EXPECT_EQ(ball.Contacts().GetCollisionsCount(), 1) << what;

        // Ground that vanishes beneath it is forgotten at once.
        TemporaryTerrain::OnTemporaryTerrainDisappeared(ground.GetComponent<Engine::Collider>());
        // No frame runs between the call and these checks, so the contact, the normal and the type
        // have to be reset within the call itself.
        EXPECT_EQ(ball.Contacts().GetCollisionsCount(), 0) << what;
        EXPECT_THAT(Target().groundNormal, IsNear(Math::up, 1e-6f)) << what;
        EXPECT_EQ(Target().groundType, GroundType::TERRAIN) << what;
        Engine::DestroyImmediate(ground);
    }
}

TEST_F(OpponentBallTest, OnSlipperyGroundTheSamePushMostlySpinsIt) {
    Build(R"({"tag": "Slippery", "layer": "Terrain Static", "position": [60, -0.5, 190],
              "BoxCollider": {"size": [20, 1, 400], "material": "PhysicsMaterials/TerrainSlippery"}})");
    const auto pushOn = [&](float x) {
        Place({x, 0.5f, 0});
        steering->steering = Math::forward * 40.0f;
        RunFrames(10);
        // Cleared for the sake of the next Place. No frame follows before the values are read, so
        // they still show the end of the push.
        steering->steering = Math::zero;
        return std::pair{Target().velocityMagnitude, Math::length(Target().angularVelocity)};
    };
    const auto [speed, spin] = pushOn(0);
    const auto [slipperySpeed, slipperySpin] = pushOn(60);
    EXPECT_TRUE(Target().isOnSlippery);
    // If the plain road gave 5 m/s, this one has to give less than 2, while the spin keeps more
    // than four fifths of its value.
    EXPECT_LT(slipperySpeed, speed * 0.4f);
    EXPECT_GT(slipperySpin, spin * 0.8f);
}

TEST_F(OpponentBallTest, OnAMovingPlatformItsPushIsMeasuredAgainstThePlatform) {
    Engine::SceneObject& platform = Build(R"({"layer": "Terrain Dynamic", "position": [100, -0.5, 0],
        "Rigidbody": {"isKinematic": true}, "BoxCollider": {"size": [10, 1, 400], "material": "PhysicsMaterials/Terrain"}})");
    Engine::Rigidbody& carrier = *platform.GetComponent<Engine::Rigidbody>();
    // The platform rides along +z at 10 m/s, carrying the ball with it.
    float along = 0.0f;
    // The distance is kept outside the lambda, so a second ride goes on from where the first one
    // stopped. Starting again from zero would throw the platform back under the ball.
    const auto ride = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            along += 10.0f * Engine::Time::FixedDeltaTime();
            carrier.MovePosition({100, -0.5f, along});
            RunFrames();
        }
    };
    Place({100, 0.5f, 0});
    // Place settled the ball on a platform standing still. Giving it the platform's speed before
    // the ride starts spares it a long slide.
    Body().SetVelocity(Math::forward * 10.0f);
    ride(60);
    EXPECT_TRUE(Target().isOnMovingObject);
    EXPECT_GT(Target().velocityMagnitude, 8.0f) << "it is carried";
    EXPECT_LT(Target().relativeVelocityMagnitude, 2.0f) << "but hardly moves on the platform";

    // At its top speed in the world a plain ball's forward push is spent; riding, it pushes as from rest.
    ball.Properties().topSpeed = 10.0f;
    const float before = Target().relativeVelocity.z;
    steering->steering = Math::forward * 40.0f;
    ride(10);
    const float gained = Target().relativeVelocity.z - before;
    steering->steering = Math::zero;

    // Back on the fixed road with the same top speed and the same ten frames of push, this is the
    // measure for the gain on the platform.
    Place({0, 0.5f, 0});
    steering->steering = Math::forward * 40.0f;
    RunFrames(10);
    EXPECT_NEAR(gained, Target().velocity.z, Target().velocity.z * 0.25f) << "a push from rest";
    EXPECT_FALSE(Target().isOnMovingObject);
}

TEST_F(OpponentBallTest, ItsPhysicsStepAllocatesNothing) {
    steering->steering = Math::forward * 40.0f + Math::right * 10.0f;
    // These frames come before the count is taken, so whatever is set up on the first contacts is
    // not held against the steady rolling.
    RunFrames(30);
    const std::size_t before = AllocationCount();
    RunFrames(60);
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_GT(ball.Contacts().GetCollisionsCount(), 0) << "it rolled on the road all the while";
}

TEST_F(OpponentBallTest, AFallIsADeathBelowFiveMetresAndUpToEightMoreAtSpeed) {
    const struct {
        float speed;  // m/s across the ground, rolling off the edge
        float drop;   // m below where it was first seen in the air, at 10 m/s
    } cases[] = {{10, 9}, {25, 13}};
    for (const auto [speed, drop] : cases) {
        // Zero means still alive, which works because each death here lies several metres below
        // the road's top at y 0.
        float diedAt = 0.0f;
        PhysicalOpponent::OnSphereDeath.Add(*this, [&](PhysicalOpponent&) { diedAt = Body().Position().y; });
        // One metre before the road's end at z 390.
        Place({0, 0.5f, 389});
        Roll(speed);
        ASSERT_TRUE(RunUntil([&] { return Target().stateAir != StatesAir::GROUND; }, 3.0f)) << speed;
        const float airborneAt = Target().position.y;
        // The road's drag has taken a little of the speed by then.
        const float across = Math::length(Vector2(Target().velocity.x, Target().velocity.z));
        // At 10 m/s this gives 5 + 8 x 0.5 = 9 m. From 20 m/s on the share is clamped to 1, so 25
        // m/s gives 13 m.
        const float allowed = 5.0f + 8.0f * Math::Clamp01(across / 20.0f);
        // A loss of 1 m/s lowers the slow case by 0.4 m, hence its tolerance. The fast case may
        // lose up to 5 m/s and still be clamped, so it has to match exactly.
        EXPECT_NEAR(allowed, drop, speed < 20.0f ? 0.4f : 0.0f) << speed;
        ASSERT_TRUE(RunUntil([&] { return diedAt != 0.0f; }, 5.0f)) << speed;
        // Within a frame's fall.
        EXPECT_NEAR(airborneAt - diedAt, allowed, 0.4f) << speed;
        // The event outlives the loop body and its handler refers to diedAt, which ends with this
        // pass, so the handler has to go before the next one.
        PhysicalOpponent::OnSphereDeath.RemoveAll(*this);
    }
}

}  // namespace
}  // namespace Vessa
