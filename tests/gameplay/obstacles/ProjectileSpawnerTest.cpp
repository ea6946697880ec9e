/*
 * Follows a projectile spawner through a timed run in a level, then checks the item that lays it
 * out in the editor. The live test fixes every setting, so each release, flight and return to the
 * pool falls at a time that can be worked out. Shots are children of the spawner and stay so when
 * spent, and therefore only those still alive count as flying. The item test refreshes, measures
 * the portals and surfaces, and bakes last.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/spawners/LevelProjectileSpawner.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/spawners/ProjectileSpawner.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class ProjectileSpawnerTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();

    // Settings go in before the level is reset and started, so that the first delay already uses
    // them. The spawner also needs its level before OnLevelInit.
    ProjectileSpawner& Spawner() {
        // Portals 8 m apart along z, half a metre across.
        Engine::SceneObject& object = Engine::Instantiate("Prefabs/_Level/ProjectileSpawner");
        auto& spawner = *object.GetComponent<ProjectileSpawner>();
        spawner.portalStart->GetTransform().SetLocalPosition({0.0f, 0.0f, -4.0f});
        spawner.portalEnd->GetTransform().SetLocalPosition({0.0f, 0.0f, 4.0f});
        for (const auto& portal : {spawner.portalStart, spawner.portalEnd}) portal->GetTransform().SetLocalScale(0.5f);
        spawner.projectileSize = 0.5f;
        spawner.projectileSpeed = 10.0f;
        spawner.delay = 0.5f;
        spawner.interval = 2.0f;
        // Without variation the releases fall at exactly 0.5 s, 2.5 s and so on, which the tests
        // count on.
        spawner.intervalVariation = 0.0f;
        spawner.SetLevel(&level);
        level.OnLevelInit(level);
        level.SetEnablePhysics(true);
        level.ResetLevel();
        level.StartLevel();
        return spawner;
    }
    static std::vector<Engine::Ref<SpawnerProjectile>> Flying(const ProjectileSpawner& spawner) {
        auto all = spawner.Object().GetComponentsInChildren<SpawnerProjectile>();
        // Pooled shots are still found under the spawner, so they are dropped here by asking
        // whether they are alive.
        std::erase_if(all, [](const auto& shot) { return !shot->IsAlive(); });
        return all;
    }
};

TEST_F(ProjectileSpawnerTest, ItFiresOnItsScheduleAlongItsLineAndEachShotVanishesIntoTheEnd) {
    ProjectileSpawner& spawner = Spawner();
    RunSeconds(0.45f);
    EXPECT_EQ(spawner.Releases(), 0);
    // 0.55 s in all, just past the 0.5 s delay.
    RunSeconds(0.1f);
    ASSERT_EQ(spawner.Releases(), 1);
    const auto shots = Flying(spawner);
    ASSERT_EQ(shots.size(), 1u);
    SpawnerProjectile& shot = *shots[0];
    // From a quarter of a metre behind the start portal, at its speed along the line.
    EXPECT_NEAR(shot.spawnPosition.z, -4.25f, 1e-4f);
    EXPECT_NEAR(shot.finalPosition.z, 4.25f, 1e-4f);
    RunSeconds(0.3f);
    EXPECT_NEAR(shot.rigidbody->Velocity().z, 10.0f, 1e-3f);
    const float along = shot.GetTransform().Position().z;
    // The shot has flown for about 0.35 s. The 0.25 m allowed is 0.025 s of flight, as the release
    // falls on a physics step.
    EXPECT_NEAR(along, -4.25f + 10.0f * 0.35f, 0.25f);

    // Knocked off its line, it is put back on it.
    shot.rigidbody->SetPosition({0.3f, 0.2f, along});
    RunSeconds(0.05f);
    EXPECT_NEAR(shot.GetTransform().Position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(shot.GetTransform().Position().y, 0.0f, 1e-3f);

    // Through the end it goes back to the pool, and the next release takes it again.
    RunSeconds(0.6f);
    EXPECT_TRUE(Flying(spawner).empty());
    RunSeconds(1.0f);
    EXPECT_EQ(spawner.Releases(), 2);
    ASSERT_EQ(Flying(spawner).size(), 1u);
    // The same address means that the spent shot was used again and no second one was made.
    EXPECT_EQ(Flying(spawner)[0].Get(), &shot);

    // A reset takes it back at once and holds the spawner until the level starts again.
    level.ResetLevel();
    EXPECT_TRUE(Flying(spawner).empty());
    // Longer than the delay and the interval together, so a spawner that was still counting would
    // have fired.
    RunSeconds(3.0f);
    EXPECT_EQ(spawner.Releases(), 2);
}

class ProjectileSpawnerItemTest : public EngineTest {
protected:
    Engine::Scene::ScopedMode editing{true, false};
};

TEST_F(ProjectileSpawnerItemTest, ItsPortalsStandAtTheEndsOfItsLengthAndItHangsByTheLineBetweenThem) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("shots").AddComponent<LevelProjectileSpawner>();
    item.Refresh();
    auto& spawner = *item.LevelObject().GetComponent<ProjectileSpawner>();
    EXPECT_THAT(spawner.portalEnd->GetTransform().LocalPosition(), IsNear(Vector3(0.0f, 0.0f, 4.0f), 1e-5f));
    EXPECT_THAT(spawner.portalStart->GetTransform().LocalScale(), IsNear(Vector3(0.6f), 1e-5f));
    // The points are in the item's own space, with 0.3 being half the portal size of 0.6. On
    // surface 0 the second coordinate runs from the end portal at z = 4 to the start portal at z =
    // -4.
    const struct {
        int surface;
        Vector2 at;
        Vector3 point;
    } cases[] = {
        {0, {0.5f, 0.0f}, {0.0f, -0.3f, 4.0f}},  // the bottom's start lies under the end portal
        {0, {1.0f, 1.0f}, {0.3f, -0.3f, -4.0f}},
        {1, {0.5f, 0.5f}, {0.0f, 0.0f, -4.0f}},
        {2, {1.0f, 0.5f}, {-0.3f, 0.0f, 4.0f}},
    };
    for (const auto& [surface, at, point] : cases) {
        EXPECT_THAT(item.GetSurfacePoint(surface, at, Space::Self).position, IsNear(point, 1e-4f)) << surface;
    }

    item.PrepareForGame();
    // The drawn path is for editing and does not go into the game.
    EXPECT_FALSE(spawner.GetTransform().Find("ProjectilePath"));
    EXPECT_FLOAT_EQ(spawner.projectileSpeed, 12.0f);
    EXPECT_FLOAT_EQ(spawner.projectileSize, 0.6f);
    ASSERT_EQ(spawner.colliders.size(), 2u);
    for (const auto& collider : spawner.colliders) EXPECT_FALSE(collider->IsEnabled());
}

}  // namespace
}  // namespace Vessa
