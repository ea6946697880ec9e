/*
 * Takes a lives pickup through its whole course: loaded, put on a spawnpoint, left to turn,
 * collected, and shown again. The first test is one long sequence in which each block starts from
 * the state the last one left, so its steps can't be reordered; RunSeconds moves the clock between
 * them. The second test covers a load that fails, looking at both the result and the logged error.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/pickups/SpawnpointCollectable.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;

class SpawnpointCollectableTest : public EngineTest {};

TEST_F(SpawnpointCollectableTest, SitsOnItsSpawnpointTurnsAndFliesAwayOnTheTransitionCamera) {
    const Ref<Spawnpoint> spawnpoint = ResourceHandler::GetSpawnpoint();
    spawnpoint->spawnpointNumber = 7;
    spawnpoint->GetTransform().SetPosition({4.0f, 2.0f, -6.0f});
    spawnpoint->GetTransform().SetRotation(Math::Euler(-90.0f, 30.0f, 0.0f));
    const Ref<SpawnpointCollectable> pickup = ResourceHandler::LoadSpawnpointCollectable(LivesRewardType::Boost2X);
    ASSERT_TRUE(pickup && pickup->item && pickup->triggerCollider);
    EXPECT_EQ(pickup->collectableType, LivesRewardType::Boost2X);
    EXPECT_EQ(pickup->Object().Tag(), "SpawnpointCollectable");

    pickup->InitForSpawnpoint(*spawnpoint);
    EXPECT_EQ(pickup->GetTransform().Parent(), &spawnpoint->GetTransform());
    EXPECT_THAT(pickup->GetTransform().Position(), IsNear(spawnpoint->GetTransform().Position(), 1e-4f));
    EXPECT_EQ(pickup->Object().Name(), "[SPCollectable] 7");

    // It turns about its own z, at its speed.
    Transform& item = pickup->item->GetTransform();
    RunSeconds(0.5f);
    const Quaternion turned = Math::Euler(0.0f, 0.0f, pickup->rotateSpeed * 0.5f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared: it is 1 when the two agree, whichever sign came out. The local rotation is used
    // because the spawnpoint is itself tilted.
    EXPECT_NEAR(std::abs(glm::dot(item.LocalRotation(), turned)), 1.0f, 1e-3f);

    SceneObject& eye = Build(R"({ "name": "Transition", "position": [0, 5, -20] })");
    eye.SetLayer(9);
    const Ref<Camera> camera = eye.AddComponent<Camera>();
    // Starts disabled, so that finding it enabled after the collect call shows that the animation
    // switched it on.
    camera->SetEnabled(false);
    pickup->camTransition = camera;
    pickup->screenPos = {40.0f, 60.0f, 0.0f};
    // Taken before the call, which moves the item under the camera: its local position may change
    // there, its place in the world may not.
    const Vector3 worldStart = item.Position();
    int finished = 0;
    pickup->StartCollectAnimation([&] { ++finished; });

    // Off the course at once; the item flies on under the camera, on its layer, from where it stood.
    EXPECT_TRUE(pickup->isCollected);
    EXPECT_FALSE(pickup->isRotating);
    EXPECT_FALSE(pickup->Object().IsActiveSelf());
    EXPECT_FALSE(pickup->triggerCollider->IsEnabled());
    EXPECT_TRUE(camera->IsEnabled());
    EXPECT_EQ(item.Parent(), &eye.GetTransform());
    EXPECT_EQ(pickup->item->Layer(), 9);
    EXPECT_THAT(item.Position(), IsNear(worldStart, 1e-3f));
    // Still in flight at 0.3 s; the further 0.5 s below brings the total to 0.8 s, by when the
    // flight is over.
    RunSeconds(0.3f);
    EXPECT_EQ(finished, 0);
    EXPECT_LT(item.LocalScale().x, 1.0f);

    RunSeconds(0.5f);
    EXPECT_EQ(finished, 1);
    // It ended ten metres down the camera's ray through the screen point, shrunk, before coming home.
    EXPECT_THAT(item.Position(), IsNear(camera->ScreenPointToRay({40.0f, 60.0f}).PointAt(10.0f), 1e-2f));
    // By now the item is back under the pickup, so its size is read in world terms.
    EXPECT_NEAR(item.LossyScale().x, 0.4f, 1e-3f);
    EXPECT_FALSE(camera->IsEnabled());
    EXPECT_EQ(item.Parent(), &pickup->GetTransform());
    EXPECT_EQ(pickup->item->Layer(), pickup->Object().Layer());
    EXPECT_FALSE(pickup->Object().IsActiveSelf());

    // Shown again, it waits and turns once more.
    pickup->SetCollected(false);
    EXPECT_TRUE(pickup->Object().IsActiveSelf());
    EXPECT_TRUE(pickup->triggerCollider->IsEnabled());
    EXPECT_TRUE(pickup->isRotating);
}

TEST_F(SpawnpointCollectableTest, AMissingTemplateIsLoggedAndGivesNoPickup) {
    // The failed load gives an empty reference and doesn't throw, so a caller has to test the
    // result before using it.
    EXPECT_FALSE(ResourceHandler::LoadSpawnpointCollectable(LivesRewardType::Life));
    EXPECT_TRUE(TookError("SpawnpointCollectable NOT FOUND in Resources/Prefabs/_Level/   !!!!"));
}

}  // namespace
}  // namespace Vessa
