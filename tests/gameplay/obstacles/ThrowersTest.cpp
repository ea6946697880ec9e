/*
 * Checks how fans, trampolines and push bumpers act on what touches them. The fan's force and the
 * bumper's kick direction are read straight from their functions, while the throws are made by
 * handing a body to OnTrigger and reading its velocity afterwards.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/obstacles/bumpers/PushBumper.h"
#include "gameplay/obstacles/bumpers/Trampoline.h"
#include "gameplay/obstacles/hazards/Fan.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class ThrowersTest : public EngineTest {};

TEST_F(ThrowersTest, AFanBlowsTwiceAsHardAtItsFaceAsAtTheEndOfItsColumn) {
    Engine::SceneObject& object = Build(R"({
      "Fan": { "triggerCollider": "Column", "force": 10 },
      "children": [{ "name": "Column", "CapsuleCollider": { "isTrigger": true, "direction": 2, "radius": 1, "height": 5 } }]
    })");
    const Fan& fan = *object.GetComponent<Fan>();
    // The force falls evenly from 20 at the face to 10 at a height of 4, so half-way, at 2, it is
    // 15. Heights outside that span take the value of the nearer end.
    const struct {
        float height, force;
    } cases[] = {{-1.0f, 20.0f}, {0.0f, 20.0f}, {2.0f, 15.0f}, {4.0f, 10.0f}, {6.0f, 10.0f}};
    for (const auto& [height, force] : cases) EXPECT_FLOAT_EQ(fan.ForceAt(height), force) << height;
}

TEST_F(ThrowersTest, ATrampolineReplacesOnlyTheSpeedAlongItsThrow) {
    // The turn of -90 degrees about x points the trampoline's forward axis straight up, so the
    // fall of -4 becomes 10 while x and z stay as they were.
    Engine::SceneObject& object = Build(R"({ "rotation": [-90, 0, 0], "Trampoline": { "force": 10 } })");
    Engine::SceneObject& ball = Build(R"({ "Rigidbody": { "useGravity": false }, "SphereCollider": {} })");
    auto& body = *ball.GetComponent<Engine::Rigidbody>();
    body.SetVelocity({3.0f, -4.0f, 2.0f});
    object.GetComponent<Trampoline>()->OnTrigger(&body);
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(3.0f, 10.0f, 2.0f), 1e-4f));

    body.SetKinematic(true);
    // Neither of these calls is followed by a check: they have to return without failing, also
    // when there is no body at all.
    object.GetComponent<Trampoline>()->OnTrigger(&body);  // a kinematic body goes its own way
    object.GetComponent<Trampoline>()->OnTrigger(nullptr);
}

TEST_F(ThrowersTest, ABumperKicksAwayFromItsMiddleOrOffItsNearestSide) {
    Engine::SceneObject& object = Build(R"({ "PushBumper": { "force": 10 } })");
    PushBumper& bumper = *object.GetComponent<PushBumper>();
    // A round bumper ignores z and kicks along the rest: (3, 4) has length 5, giving (0.6, 0.8).
    // Otherwise the larger of x and y picks the side and its sign the direction, so (-3, 1) kicks
    // towards -x.
    const struct {
        bool round;
        Vector3 at, kick;
    } cases[] = {
        {true, {3, 4, 7}, {0.6f, 0.8f, 0}},
        {false, {3, 4, 7}, {0, 1, 0}},
        {false, {-3, 1, 0}, {-1, 0, 0}},
        {false, {0, 0, 2}, {0, 1, 0}},  // right above the middle, it kicks along its own up
    };
    for (const auto& [round, at, kick] : cases) {
        bumper.SetRound(round);
        EXPECT_THAT(bumper.LocalKickDirection(at), IsNear(kick, 1e-5f)) << round << " " << at.x;
    }

    // What rolls in along +x at 3 m/s leaves at 10 m/s, keeping the rest of its speed.
    bumper.SetRound(true);
    Engine::SceneObject& ball =
        Build(R"({ "position": [2, 0, 0], "Rigidbody": { "useGravity": false }, "SphereCollider": {} })");
    auto& body = *ball.GetComponent<Engine::Rigidbody>();
    body.SetVelocity({-3.0f, 0.0f, 2.0f});
    // The ball sits at x = 2, so the kick points along +x. Its speed of -3 becomes 10 and not 7,
    // because the speed along the kick is replaced, not added to.
    bumper.OnTrigger(&body);
    EXPECT_THAT(body.Velocity(), IsNear(Vector3(10.0f, 0.0f, 2.0f), 1e-4f));
}

}  // namespace
}  // namespace Vessa
