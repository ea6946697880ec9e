/*
 * Checks which contacts and triggers are reported, to whom and in what order, and what queries
 * see. Most tests attach a ContactLog to a body, run some frames and compare its lines, so a
 * missing, doubled or misplaced event shows. Several change or destroy colliders between steps or
 * inside a hook, where stale pairs would come to light.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsFixture.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, BothSidesHearOfALandingFromTheirOwnView) {
    const auto& floorLog = Floor().Object().AddComponent<ContactLog>();
    Rigidbody& ball = Ball({1.0f, 1.2f, 0.0f});
    ball.useGravity = false;
    ball.SetVelocity(Math::down * 20.0f);
    const auto& ballLog = ball.Object().AddComponent<ContactLog>();
    RunFrames(10);
    ball.SetVelocity(Math::up * 5.0f);
    RunFrames(3);

    EXPECT_THAT(ballLog.lines, ElementsAre("+Floor", "-Floor"));
    EXPECT_THAT(floorLog.lines, ElementsAre("+Ball", "-Ball"));
    EXPECT_GT(ballLog.stays, 3);
    ASSERT_EQ(ballLog.lastCollision.Contacts().size(), 1U);
    // The ball falls straight down at x = 1 and the floor's top is at y = 0, hence the point (1,
    // 0, 0).
    EXPECT_THAT(ballLog.lastCollision.Contacts()[0].point, IsNear(Math::right, 0.01f));
    EXPECT_THAT(ballLog.lastCollision.Contacts()[0].normal, IsNear(Math::up, 1e-4f));
    // The other side's velocity minus one's own, as it was before the impact: 0 - (-20) = 20
    // upwards for the ball.
    EXPECT_THAT(ballLog.lastCollision.relativeVelocity, IsNear(Math::up * 20.0f, 1e-3f));
    EXPECT_THAT(floorLog.lastCollision.Contacts()[0].normal, IsNear(Math::down, 1e-4f));
    EXPECT_EQ(floorLog.lastCollision.rigidbody.Get(), &ball);
}

TEST_F(ContactTest, EachColliderOfABodyHasItsOwnLayerAndContacts) {
    Floor();
    Rigidbody& table = Place("Table", Math::up).AddComponent<Rigidbody>();
    const auto& log = table.Object().AddComponent<ContactLog>();
    Box("Leg", Math::left, Math::one, &table.GetTransform());
    Box("Leg", Math::right, Math::one, &table.GetTransform());
    // The picture reaches down to -0.9 below the table's middle, the legs to -0.5. If its layer
    // met the floor, the table would rest at 0.9 instead of 0.5 and a third line would be logged.
    Box("Picture", Math::down * 0.4f, Math::one, &table.GetTransform()).Object().SetLayer(Layers::NameToLayer("UI"));
    RunSeconds(2.0f);
    EXPECT_NEAR(table.Position().y, 0.5f, 0.01f);
    EXPECT_THAT(log.lines, ElementsAre("+Floor", "+Floor"));
}

TEST_F(ContactTest, AHookMaySwitchOffOrDestroyWhatItTouches) {
    Floor();
    // All three share one place, so the ball reaches them in the same step and the hook acts while
    // others are still waiting to be reported.
    for (const char* name : {"Coin", "Bomb", "Beyond"}) Box(name, {0.0f, 0.5f, 2.0f}).SetIsTrigger(true);
    Rigidbody& ball = Ball({0.0f, 0.5f, 0.0f});
    Roll(ball, 5.0f);
    std::vector<std::string> met;
    ball.Object().AddComponent<ContactLog>().onEnter = {
        *this, [&](Collider& other) {
            met.push_back(other.Name());
            if (other.Name() == "Coin") other.SetEnabled(false);
            if (other.Name() != "Bomb") return;
            // After this line other is gone, and after the next so is the ball with the log that
            // is running this hook, so neither may be used again. Beyond must then go unreported.
            DestroyImmediate(other.Object());
            DestroyImmediate(ball.Object());
            // The floor and Beyond are left: the coin is off, and the bomb and the ball are
            // destroyed.
            EXPECT_EQ(Physics::OverlapSphere({0.0f, 0.5f, 2.0f}, 1.0f).size(), 2U);
        }};
    RunSeconds(1.0f);
    EXPECT_THAT(met, ElementsAre("Floor", "Coin", "Bomb"));
}

TEST_F(ContactTest, SwitchingOffEndsAContactButLeavesNoTrigger) {
    BoxCollider& floor = Floor();
    BoxCollider& zone = Box("Zone", Math::zero);
    zone.SetIsTrigger(true);
    const auto& log = Ball({0.0f, 0.5f, 0.0f}).Object().AddComponent<ContactLog>();
    RunSeconds(1.0f);
    zone.SetEnabled(false);
    floor.SetEnabled(false);
    RunFrames(2);
    EXPECT_THAT(log.lines, ElementsAre("+Floor", "+Zone", "-Floor"));
}

// A mesh's search tree is built a few frames ahead of need: one destroyed before its turn is simply dropped.
TEST_F(ContactTest, AMeshColliderDestroyedBeforeItsTreeIsBuiltLeavesNothingBehind) {
    const auto floor = [](float y) { return Ribbon({{0.0f, y, -5.0f}, {0.0f, y, 5.0f}}); };
    auto& doomed = Place("Doomed", Math::zero).AddComponent<MeshCollider>();
    // Half a metre above the other floor, so the ball would land here first if anything of it
    // remained.
    doomed.SetSharedMesh(floor(0.5f));
    auto& kept = Place("Kept", Math::zero).AddComponent<MeshCollider>();
    kept.SetSharedMesh(floor(0.0f));
    EXPECT_TRUE(Physics::Raycast({{0.0f, 5.0f, 0.0f}, Math::down}));  // places both
    DestroyImmediate(doomed.Object());
    const auto& log = Ball({0.0f, 1.5f, 0.0f}).Object().AddComponent<ContactLog>();
    RunSeconds(1.0f);
    EXPECT_THAT(log.lines, ElementsAre("+Kept"));
}

TEST_F(ContactTest, QueriesSeeNewMovedAndScaledColliders) {
    const Ray down{{0.0f, 50.0f, 0.0f}, Math::down};
    SceneObject& holder = Place("Holder", Math::zero);
    Place("Box", Math::zero, &holder.GetTransform()).AddComponent<BoxCollider>();
    Place("Sphere", Math::right * 5.0f, &holder.GetTransform()).AddComponent<SphereCollider>();
    Place("Capsule", {10.0f, -0.5f, 0.0f}, &holder.GetTransform()).AddComponent<CapsuleCollider>();
    const auto ramp = Ribbon({{0.0f, -1.0f, -3.0f}, {0.0f, 0.5f, -1.0f}, {0.0f, 0.5f, 1.0f}});
    Place("Mesh", Math::right * 15.0f, &holder.GetTransform()).AddComponent<MeshCollider>().SetSharedMesh(ramp);
    auto& hull = Place("Hull", Math::right * 20.0f, &holder.GetTransform()).AddComponent<MeshCollider>();
    hull.SetSharedMesh(ramp);
    hull.SetConvex(true);
    // Queries once with the first poses, so the checks below must notice the new scale and places
    // with no step run in between.
    EXPECT_TRUE(Physics::Raycast(down));

    holder.GetTransform().SetLocalScale(2.0f);
    for (const Transform* child : holder.GetTransform().Children()) {
        SCOPED_TRACE(child->Object().Name());
        // Brings each child in turn under the ray. Its top is 0.5 above the holder, so scale 2 and
        // height 3 put it at 2 * 0.5 + 3 = 4.
        holder.GetTransform().SetPosition({-2.0f * child->LocalPosition().x, 3.0f, 0.0f});
        const auto hit = Physics::Raycast(down);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit->collider->Object(), &child->Object());
        EXPECT_THAT(hit->point, IsNear(Math::up * 4.0f, 0.02f));
        EXPECT_THAT(hit->normal, IsNear(Math::up, 0.02f));
        // The ray starts at 50, so the surface is 46 away, and a sphere of radius 1 stops 1 m
        // sooner.
        EXPECT_NEAR(Physics::SphereCast(down, 1.0f).value().distance, 45.0f, 0.02f);
        EXPECT_TRUE(Physics::CheckSphere(Math::up * 4.9f, 1.0f));
        EXPECT_FALSE(Physics::CheckSphere(Math::up * 5.1f, 1.0f));
        EXPECT_FALSE(Physics::Raycast(down, 45.9f));
        EXPECT_FALSE(Physics::Raycast(down, 100.0f, LayerMask::Named({"Obstacle"})));
    }
}

}  // namespace
