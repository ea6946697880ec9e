/*
 * Puts fast balls and sliding boxes on meshes and thin shapes, where a solver working in steps
 * tends to hop, sink or miss. Many checks sit inside the frame loop, because a fault lasting one
 * step would be gone by the end. Speeds are high on purpose: at 30 m/s a body moves 0.5 m in each
 * step.
 */
#include "engine/physics/PhysicsFixture.h"
#include "support/AllocationCount.h"

namespace {

using namespace Engine;

class RollingTest : public PhysicsFixture {};

TEST_F(RollingTest, CrossesTheSeamsOfALongRoadWithoutHopping) {
    // Reaches z = 420, a little past the 400 m that each ball rolls.
    Road(42);
    for (const float speed : {10.0f, 16.0f, 30.0f}) {
        Rigidbody& ball = Ball({0.3f, 0.5f, 0.0f});
        Roll(ball, speed);
        float highest = 0.0f;
        for (int i = 0; i < static_cast<int>(400.0f / speed / step); ++i) {
            // Presses the ball down with about three times its usual weight, which makes any catch
            // on a seam stronger.
            ball.AddForce(Math::down * 20.0f, ForceMode::Acceleration);
            RunFrames();
            highest = std::max(highest, ball.Position().y - 0.5f);
        }
        EXPECT_LT(highest, 0.005f) << speed;
        EXPECT_THAT(ball.Position(), IsNear(Vector3(0.3f, 0.5f, 400.0f), 1.0f)) << speed;
        DestroyImmediate(ball.Object());
    }
}

TEST_F(RollingTest, KeepsItsSpeedThroughAQuarterPipe) {
    constexpr float radius = 4.0f;
    constexpr float speed = 11.0f;
    std::vector<Vector3> line{{0.0f, 0.0f, -5.0f}};
    for (int i = 0; i <= 24; ++i) {
        // The quarter circle is cut into 24 flat strips, each 3.75 degrees steeper than the last.
        const float angle = Math::pi / 2.0f * static_cast<float>(i) / 24.0f;
        line.emplace_back(0.0f, radius - radius * std::cos(angle), radius * std::sin(angle));
    }
    line.emplace_back(0.0f, 20.0f, radius);
    auto& pipe = Place("Pipe", Math::zero).AddComponent<MeshCollider>();
    pipe.SetSharedMesh(Ribbon(line));
    // Minimum takes the smaller friction of the two materials, so 0 here holds whatever the ball
    // has. With friction, part of the energy would go into spin.
    pipe.OwnMaterial() = {.friction = 0.0f, .frictionCombine = PhysicsMaterial::Combine::Minimum};

    Rigidbody& ball = Ball({0.0f, 0.5f, -2.0f});
    ball.SetVelocity(Math::forward * speed);
    // On the flat the ball does not rise, so RunUntil would stop at once. After 20 steps it has
    // gone about 3.7 m and is climbing the curve.
    RunFrames(20);
    ASSERT_TRUE(RunUntil([&] { return ball.Velocity().y <= 0.0f; }));
    // Without loss it would rise v * v / 2g = 121 / 19.62, about 6.2 m; 90 to 100 percent of that
    // is accepted.
    EXPECT_NEAR((ball.Position().y - 0.5f) / (speed * speed / (2.0f * 9.81f)), 0.95f, 0.05f);
}

TEST_F(RollingTest, NeverSinksIntoAThinFloor) {
    Road(1);
    Box("Plank", {10.0f, -0.01f, 0.0f}, {4.0f, 0.02f, 4.0f});
    for (const float x : {0.0f, 10.0f}) {
        for (const float radius : {0.5f, 0.1f}) {
            // The uneven heights vary how far from the surface the last step before impact begins.
            for (const float height : {3.0f, 3.13f, 3.27f, 3.41f}) {
                Rigidbody& ball = Ball({x, height, 1.0f}, radius);
                ball.SetVelocity(Math::down * 30.0f);
                for (int i = 0; i < 15; ++i) {
                    RunFrames();
                    ASSERT_GT(ball.Position().y, radius - 0.01f) << x << " " << radius << " " << height;
                }
                DestroyImmediate(ball.Object());
            }
        }
    }
}

TEST_F(RollingTest, IsNeverPressedIntoTheRoadByWhatComesDownOnIt) {
    Road(1);
    // How far past the ball's middle the near edge of a slab coming down stands, in m: straight over it, over its
    // front half, and only just over it.
    for (const float over : {2.0f, 0.3f, 0.05f}) {
        Rigidbody& ball = Ball({0.0f, 0.5f, 1.0f});
        RunSeconds(0.5f);
        // The slab is 4 m long, so its middle lies 2 m beyond its near edge, which stands at z = 1
        // - over.
        Rigidbody& slab = BodyOn(Box("Slab", {0.0f, 2.0f, 1.0f - over + 2.0f}, {4.0f, 1.0f, 4.0f}));
        slab.SetKinematic(true);
        // Comes down 3 m in all, from 1.5 m above the road to below it. A kinematic slab does not
        // yield, so the ball has to give way without being pushed into the road.
        for (int i = 0; i < 90; ++i) {
            slab.MovePosition(slab.Position() + Math::down * (2.0f * step));
            RunFrames();
            ASSERT_GT(ball.Position().y, 0.49f) << over << " m over, step " << i;
        }
        DestroyImmediate(slab.Object());
        DestroyImmediate(ball.Object());
    }
}

TEST_F(RollingTest, MissesNoThinTrigger) {
    Road(10);
    // The last gate stands at 67.4 m, well before the 75 m where a run ends, so its exit is logged
    // too.
    for (int i = 1; i <= 20; ++i)
        Box("Gate", {0.0f, 1.0f, 3.37f * static_cast<float>(i)}, {4.0f, 2.0f, 0.1f}).SetIsTrigger(true);
    for (const float radius : {0.5f, 0.1f}) {
        // The small ball and a gate are 0.2 and 0.1 m thick, so one step of 0.5 m can carry it
        // from one side clean to the other.
        Rigidbody& ball = Ball({0.0f, radius, 0.0f}, radius);
        const auto& log = ball.Object().AddComponent<ContactLog>();
        while (ball.Position().z < 75.0f) {
            ball.SetVelocity(Math::forward * 30.0f);
            RunFrames();
        }
        EXPECT_EQ(std::ranges::count(log.lines, "+Gate"), 20);
        EXPECT_EQ(std::ranges::count(log.lines, "-Gate"), 20);
        DestroyImmediate(ball.Object());
    }
}

TEST_F(RollingTest, RidesAMovingPlatform) {
    Rigidbody& platform = BodyOn(Box("Platform", {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}));
    platform.SetKinematic(true);
    Rigidbody& ball = Ball({0.0f, 0.5f, 0.0f});
    ball.angularDamping = 20.0f;
    Rigidbody& crate = BodyOn(Box("Crate", {3.0f, 0.5f, 0.0f}));
    RunSeconds(1.0f);
    // The crate must be asleep first, so that the platform's start has to wake it.
    ASSERT_TRUE(crate.IsSleeping());

    const Vector3 velocity(0.0f, 1.0f, 2.0f);
    for (int i = 0; i < 120; ++i) {
        platform.MovePosition(platform.Position() + velocity * step);
        RunFrames();
    }
    for (const Rigidbody* body : {&platform, &ball, &crate})
        EXPECT_THAT(body->Velocity(), IsNear(velocity, 0.02f)) << body->Name();
    // Half the platform's height plus the ball's radius: 0.5 + 0.5.
    EXPECT_NEAR(ball.Position().y - platform.Position().y, 1.0f, 0.01f);
}

TEST_F(RollingTest, ACrateSlidesOverTheRoadWithoutTripping) {
    Road(3);
    Rigidbody& crate = BodyOn(Box("Crate", {0.0f, 0.5f, 0.0f}));
    crate.SetVelocity(Math::forward * 12.0f);
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));
    // Braking distance at a friction of 0.6: 144 / 11.77, about 12.2 m.
    const float slide = 12.0f * 12.0f / (2.0f * 0.6f * 9.81f);
    EXPECT_THAT(crate.Position(), IsNear(Vector3(0.0f, 0.5f, slide), 1.0f));
    EXPECT_GT(crate.GetTransform().Up().y, 0.999f);
}

TEST_F(RollingTest, ASteadyStepAllocatesNothing) {
    Road(20);
    Rigidbody& ball = Ball({0.0f, 0.5f, 0.0f});
    const auto cross = [&] {
        ball.SetPosition({0.0f, 0.5f, 0.0f});
        Roll(ball, 16.0f);
        for (int i = 0; i < 600; ++i) {
            // Steps the physics directly, so that the work of a whole frame does not enter the
            // count.
            Physics::Step(step);
            Physics::CheckSphere(ball.Position(), 0.6f);
        }
    };
    // The first crossing lets buffers grow to the size they need; the second takes the same road
    // and must find them large enough.
    cross();
    const std::size_t before = AllocationCount();
    cross();
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
