/*
 * Follows a cards pack from its collection, through the flight of its container under the camera,
 * to the moment it is counted by the worlds button and put away. The timing matters: the first
 * test stops the clock just before and just after the landing, then again once the button has
 * gone. The second collects a pack with no button to fly to.
 */
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/pickups/WorldsCardsPack.h"
#include "support/EngineTest.h"
#include "ui/buttons/ButtonWorldsCollection.h"

namespace Vessa {
namespace {

using namespace Engine;

class WorldsCardsPackTest : public EngineTest {};

TEST_F(WorldsCardsPackTest, APackTakenFliesIntoTheWorldsButtonAndGoesBackToItsPlaceHidden) {
    const Ref<WorldsCardsPack> pack = ResourceHandler::LoadWorldsCardsPack();
    ASSERT_TRUE(pack && pack->packContainer && pack->triggerCollider);
    EXPECT_EQ(pack->Object().Tag(), "CardsPack");
    // Collect moves the container under the camera, so its resting place is noted first and
    // compared exactly at the end.
    const Vector3 rest = pack->packContainer->LocalPosition();
    const Ref<Camera> camera = Build(R"({"name": "Eye", "position": [0, 3, -8], "Camera": {}})").GetComponent<Camera>();
    auto& button =
        *Build(R"({"Canvas": {}, "children": [{"use": "Prefabs/_UI/WorldsCollection/ButtonWorldsCollection"}]})")
             .GetComponentInChildren<ButtonWorldsCollection>();
    // The count starts at 2, so the landing has to make it 3.
    button.SetDetails(2, false);

    pack->Collect(camera, &button);
    EXPECT_FALSE(pack->triggerCollider->IsEnabled());
    EXPECT_EQ(pack->packContainer->Parent(), &camera->GetTransform());
    // At 1.15 s the pack is still flying and uncounted; 0.1 s later, at 1.25 s, it has landed.
    RunSeconds(1.15f);
    EXPECT_EQ(button.PacksCount(), 2);
    EXPECT_TRUE(pack->packContainer->Object().IsActiveSelf());
    RunSeconds(0.1f);
    EXPECT_EQ(button.PacksCount(), 3);  // counted as it lands
    EXPECT_FALSE(pack->packContainer->Object().IsActiveSelf());
    EXPECT_TRUE(button.isVisible);
    RunSeconds(1.0f);
    EXPECT_FALSE(button.isVisible);
    EXPECT_FALSE(pack->Object().IsActiveSelf());
    EXPECT_EQ(pack->packContainer->Parent(), &pack->GetTransform());
    EXPECT_EQ(pack->packContainer->LocalPosition(), rest);

    // Once taken, it lets the ball through even when the level switches its physics on again.
    pack->Object().SetActive(true);
    // The object was made active again first, so the collider stays off because the pack was
    // taken, not because its object is hidden.
    pack->EnablePhysics(true);
    EXPECT_FALSE(pack->triggerCollider->IsEnabled());
}

TEST_F(WorldsCardsPackTest, WithoutAButtonThePackStillFliesAndIsHidden) {
    const Ref<WorldsCardsPack> pack = ResourceHandler::LoadWorldsCardsPack();
    const Ref<Camera> camera = Build(R"({"Camera": {}})").GetComponent<Camera>();
    pack->Collect(camera, nullptr);
    // Longer than the 2.25 s within which the flight to a button and the clearing up are done
    // above.
    RunSeconds(2.5f);
    EXPECT_FALSE(pack->Object().IsActiveSelf());
    EXPECT_FALSE(TookError(""));
}

}  // namespace
}  // namespace Vessa
