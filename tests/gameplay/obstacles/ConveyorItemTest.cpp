/*
 * Checks a conveyor as an item under edit and then as the obstacle baked from it. Both tests get
 * their belts from Item, which sizes and refreshes the item, so that a Conveyor can be fetched
 * from its level object. One compares the belt mesh and the item's surface points with its size;
 * the other calls PrepareForGame and reads the result off the Conveyor.
 */
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/game/Layers.h"
#include "foundation/game/Tags.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/platforms/LevelConveyor.h"
#include "gameplay/obstacles/platforms/Conveyor.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class ConveyorItemTest : public EngineTest {
protected:
    // A fixture member, so the mode is set before a test's body runs and holds for each call to
    // Item.
    Engine::Scene::ScopedMode editing{true, false};

    LevelConveyor& Item(float speed) {
        LevelController::ParentLevel();
        auto& item = Engine::SceneObject::Create("belt").AddComponent<LevelConveyor>();
        item.width = 2.0f;
        item.length = 6.0f;
        item.speed = speed;
        item.Refresh();
        return item;
    }
};

TEST_F(ConveyorItemTest, ItsBeltSpansItsSizeAndItsSurfacesRunRoundIt) {
    LevelConveyor& item = Item(10.0f);
    const auto& conveyor = *item.LevelObject().GetComponent<Conveyor>();
    // A width of 2 reaches 1 to the side, but a length of 6 gives 2.5, not 3: the flat belt stops
    // half a unit short of the end.
    const auto& belt = conveyor.visualBelt->Object().GetComponent<Engine::MeshRenderer>()->GetMesh()->LocalBounds();
    EXPECT_THAT(belt.min.x, testing::FloatNear(-1.0f, 1e-5f));
    EXPECT_THAT(belt.max.z, testing::FloatNear(2.5f, 1e-5f));

    const float h = item.physicalStepHeight;
    // The pair in at holds fractions across a surface. A fraction of 0 falls at x = -1 on ends 0
    // and 3, but at x = 1 on ends 1 and 2.
    const struct {
        int surface;
        Vector2 at;
        Vector3 point;
    } cases[] = {
        {4, {0.0f, 0.0f}, {-1.0f, 0.0f, -2.5f}},  // the top runs between the rolls
        {4, {1.0f, 1.0f}, {1.0f, 0.0f, 2.5f}},
        {0, {0.0f, 0.7f}, {-1.0f, h, -3.0f}},  // the ends are lines across the belt: y is ignored
        {1, {0.0f, 0.0f}, {1.0f, h, 3.0f}},
        {2, {0.0f, 0.3f}, {1.0f, 0.0f, -3.0f}},
        {3, {0.0f, 0.0f}, {-1.0f, 0.0f, 3.0f}},
        {5, {0.5f, 0.5f}, {0.0f, 0.0f, 0.0f}},
    };
    for (const auto& [surface, at, point] : cases) {
        EXPECT_THAT(item.GetSurfacePoint(surface, at, Space::Self).position, IsNear(point, 1e-4f)) << surface;
    }
}

TEST_F(ConveyorItemTest, TheBakeHoldsItsSpeedWithinReachAndWaitsForPhysics) {
    // Speeds are clamped to 0..20 by the bake: -3 rises to 0, 35 drops to 20 and 7 is kept.
    for (const auto& [speed, baked] : {std::pair{-3.0f, 0.0f}, std::pair{35.0f, 20.0f}, std::pair{7.0f, 7.0f}}) {
        LevelConveyor& item = Item(speed);
        auto& conveyor = *item.LevelObject().GetComponent<Conveyor>();
        item.PrepareForGame();
        EXPECT_FLOAT_EQ(conveyor.speed, baked) << speed;
        EXPECT_EQ(conveyor.colliders.size(), 3u);
        for (const auto& collider : conveyor.colliders) EXPECT_FALSE(collider->IsEnabled());
        EXPECT_EQ(conveyor.mainBody->Object().Layer(), Layers::TerrainDynamic);
        EXPECT_TRUE(conveyor.frontStep->Object().CompareTag(Tags::LOW_COLLISION));
        EXPECT_TRUE(conveyor.rendererBelt);
    }
}

}  // namespace
}  // namespace Vessa
