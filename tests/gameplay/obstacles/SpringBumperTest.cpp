/*
 * Checks a spring bumper in play and the item that authors it. In play, the level's init, reset
 * and start drive a panel along z, and the piston and coils are laid out from the panel's
 * distance. On the authoring side, a refresh shows the panel at its start and preparing for the
 * game writes the timing into the bumper.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/bumpers/LevelSpringBumper.h"
#include "gameplay/geometry/EditableMesh.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/bumpers/SpringBumper.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class SpringBumperTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();
};

TEST_F(SpringBumperTest, ItsPanelPunchesOutOnItsScheduleWithThePistonAndTheSpringStretchingToIt) {
    SpringBumper& bumper = *Engine::Instantiate("Prefabs/_Level/SpringBumper").GetComponent<SpringBumper>();
    // The panel moves for 0.5 s and then rests for 10 s, so the later readings find it standing at
    // full reach.
    bumper.schedule.forwardDuration = 0.5f;
    bumper.schedule.forwardPause = 10.0f;
    bumper.SetLevel(&level);
    level.OnLevelInit(level);
    level.SetEnablePhysics(true);
    level.ResetLevel();
    RunSeconds(0.2f);
    // Drawn back, 1 m from the back of its housing: the piston reaches half a metre, and each of the four coils sits
    // in the middle of its share of that.
    EXPECT_NEAR(bumper.rigidbody->Position().z, 1.0f, 1e-3f);
    EXPECT_NEAR(bumper.piston->LocalScale().z, 0.5f, 1e-5f);
    ASSERT_EQ(bumper.coils.size(), 4u);
    // Each coil's share is 0.5 / 4 = 0.125, so their centres lie at 0.0625, 0.1875, 0.3125 and
    // 0.4375.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(bumper.coils[i]->LocalPosition().z, 0.125f * (i + 0.5f), 1e-5f) << i;

    level.StartLevel();
    RunSeconds(0.25f);
    // Half of the thrust has passed, so the panel is about midway between 1 and 3. The margin is
    // wide because it is still moving.
    EXPECT_NEAR(bumper.rigidbody->Position().z, 2.0f, 0.1f);
    RunSeconds(0.5f);
    EXPECT_NEAR(bumper.rigidbody->Position().z, 3.0f, 1e-3f);
    // The piston stays half a metre short of the panel: 3 - 0.5 = 2.5.
    EXPECT_NEAR(bumper.piston->LocalScale().z, 2.5f, 1e-4f);
    level.ResetLevel();
    RunSeconds(0.1f);
    EXPECT_NEAR(bumper.rigidbody->Position().z, 1.0f, 1e-3f);
}

TEST(LevelSpringBumperTest, APanelStretchedToItsSizeKeepsItsBorder) {
    EditableMesh panel(1);
    for (const float x : {0.5f, -0.5f, 0.0f, 0.45f}) panel.AddVertex({x, x, 0.0f}, Math::forward, {x + 0.5f, 0.5f});
    // Vertices are shifted, not scaled, so a border keeps its width. In x the shift is (3 - 1) / 2
    // = 1 away from the middle: 0.45 becomes 1.45 and -0.5 becomes -1.5. In y it is (2 - 1) / 2 =
    // 0.5. The texture coordinates move by the same amounts, and a vertex right on the middle goes
    // to the positive side.
    LevelSpringBumper::Stretch(panel, {3.0f, 2.0f});
    const std::vector<float> xs{1.5f, -1.5f, 1.0f, 1.45f}, ys{1.0f, -1.0f, 0.5f, 0.95f}, us{2.0f, -1.0f, 1.5f, 1.95f};
    for (size_t v = 0; v < xs.size(); ++v) {
        EXPECT_FLOAT_EQ(panel.vertices[v].x, xs[v]) << v;
        EXPECT_FLOAT_EQ(panel.vertices[v].y, ys[v]) << v;
        EXPECT_FLOAT_EQ(panel.uvs[v].x, us[v]) << v;
        EXPECT_FLOAT_EQ(panel.uvs[v].y, 1.0f) << v;  // the middle goes up
    }
}

class SpringBumperItemTest : public EngineTest {
protected:
    Engine::Scene::ScopedMode editing{true, false};
};

TEST_F(SpringBumperItemTest, ItShowsItsStartAndBakesItsTimingWithItsCollidersOff) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("bumper").AddComponent<LevelSpringBumper>();
    item.width = 2.0f;
    item.extentMin = 1.5f;
    item.extentMax = 4.0f;
    item.schedule.startT = 0.5f;
    item.startBackwards = true;
    item.Refresh();
    SpringBumper& bumper = *item.LevelObject().GetComponent<SpringBumper>();
    // A start of 0.5 lies half-way between the two reaches: 1.5 + 0.5 * (4 - 1.5) = 2.75.
    EXPECT_NEAR(bumper.bumperContainer->LocalPosition().z, 2.75f, 1e-5f);
    EXPECT_NEAR(bumper.rendererBumper->GetComponent<Engine::MeshRenderer>()->GetMesh()->LocalBounds().max.x, 1.0f,
                1e-4f);

    item.extentMin = 1.0f;  // not refreshed: the bumper keeps the shortest reach that it was shown with
    item.PrepareForGame();
    // Starting backwards is baked as a direction of -1.
    EXPECT_EQ(bumper.schedule.startDirection, -1);
    EXPECT_FLOAT_EQ(bumper.extentMin, 1.5f);
    ASSERT_EQ(bumper.colliders.size(), 2u);
    for (const auto& collider : bumper.colliders) EXPECT_FALSE(collider->IsEnabled());
}

}  // namespace
}  // namespace Vessa
