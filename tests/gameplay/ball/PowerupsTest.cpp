/*
 * Runs the bounce, magnet and power bomb components against the live ball of the fixture, then
 * reads back the collider's material, the target's velocity or the bomb's transform. The first two
 * are added straight onto the ball's own object and started through Init, while the bomb is an
 * object of its own that is handed the ball's target.
 */
#include "engine/physics/SphereCollider.h"
#include "gameplay/ball/BallFixture.h"
#include "gameplay/ball/powerups/BouncePowerup.h"
#include "gameplay/ball/powerups/MagnetPowerup.h"
#include "gameplay/ball/powerups/PowerBomb.h"

using namespace Vessa;

TEST_F(BallFixture, APowerupActsForItsTimeAndThenUndoesItself) {
    Engine::SceneObject& ball = Ball().Object();
    const auto bounciness = [&] { return ball.GetComponent<Engine::SphereCollider>()->OwnMaterial().bounciness; };
    const float before = bounciness();

    auto& bounce = ball.AddComponent<BouncePowerup>();
    bounce.Init(0.5f);
    RunFrames();
    EXPECT_FLOAT_EQ(bounciness(), 1.0f);
    // 0.6 s outlasts the 0.5 s given to Init, so by now the component has to be gone and the
    // material back at the value read beforehand.
    RunSeconds(0.6f);
    EXPECT_FALSE(ball.GetComponent<BouncePowerup>());
    EXPECT_FLOAT_EQ(bounciness(), before);

    ball.AddComponent<BouncePowerup>().Init(0);
    RunFrames();
    EXPECT_FALSE(ball.GetComponent<BouncePowerup>()) << "a powerup of no time is gone in its first frame";
    EXPECT_FLOAT_EQ(bounciness(), before);

    ball.AddComponent<BouncePowerup>();
    RunFrames();
    EXPECT_TRUE(TookError("Please call Init first"));
    EXPECT_FLOAT_EQ(bounciness(), before) << "and it never began";
    EXPECT_FALSE(ball.GetComponent<BouncePowerup>()) << "nor does it stay";
}

TEST_F(BallFixture, TheMagnetPressesTheBallOntoTheRoadWithoutBrakingIt) {
    auto& magnet = Ball().Object().AddComponent<MagnetPowerup>();
    magnet.Init(100);
    // Each from the same start, once without the magnet and once with it.
    const auto roll = [&](float force, const Vector3& from, float seconds) {
        // Set before Start, so the settling second already runs under this force. Force 0 stands
        // for no magnet, which leaves the component in place and changes nothing else between two
        // rolls.
        magnet.magnetForce = force;
        Start({from, Math::identity});
        Body().SetVelocity(Math::forward * 8.0f);
        RunSeconds(seconds);
        return Target().velocity;
    };
    EXPECT_NEAR(Math::length(roll(100, {0, 0.5f, 0}, 1)), Math::length(roll(0, {0, 0.5f, 0}, 1)), 0.05f)
        << "it takes nothing along the way";

    // Off the end of the road it pulls the ball back towards where it last touched.
    const Vector3 edge{0, 0.5f, 387};
    // The road ends at z = 390, so at 8 m/s the ball leaves it after about 0.4 s and falls for the
    // remaining half second.
    const float withMagnet = roll(100, edge, 0.9f).y;
    EXPECT_LT(withMagnet, roll(0, edge, 0.9f).y - 0.1f);
}

TEST_F(BallFixture, APowerBombRidesOverTheBallThatCarriesIt) {
    const auto bomb = Build(R"({"PowerBomb": {"bomb": "Bomb", "collider": "."}, "SphereCollider": {"isTrigger": true},
                           "children": [{"name": "Bomb"}]})")
                          .GetComponent<PowerBomb>();
    bomb->SetCollected(gameplay->GetVessaTarget());
    RunFrames();
    EXPECT_THAT(bomb->GetTransform().Position(), IsNear(Target().position + Vector3(0, 0.75f, 0), 1e-4f));
    EXPECT_FALSE(bomb->collider->IsEnabled());
    EXPECT_FLOAT_EQ(bomb->GetTransform().LocalScale().x, 0.5f);
    bomb->SetCollectable();
    EXPECT_TRUE(bomb->isCollectable());
    EXPECT_TRUE(bomb->collider->IsEnabled());
    EXPECT_FLOAT_EQ(bomb->GetTransform().LocalScale().x, 0.8f);
}
