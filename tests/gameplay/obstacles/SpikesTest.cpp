/*
 * Checks spikes that thrust out of the road, both as placed in a level and as authored through a
 * level item. A placed spike is sized and timed first, then initialised, reset and started by its
 * level, while its shaft, tip and collider are compared along z. The item is tried in editing
 * mode, where a refresh rebuilds the preview from the item's fields. The two fixtures differ in
 * just that: one runs a level, the other edits one.
 */
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/authoring/LevelController.h"
#include "gameplay/authoring/items/hazards/LevelMovingSpike.h"
#include "gameplay/authoring/items/hazards/LevelSpike.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/hazards/MovingSpike.h"
#include "gameplay/obstacles/movers/MovingBehaviour.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class SpikesTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();

    // Sizes, body choice and timing are set before the level is initialised, so that init sees
    // them. The reset at the end puts the spike at its starting position. A thrust of 0.5 s
    // followed by a rest of 10 s keeps it out long enough to be measured.
    Spike& Placed(bool withBody) {
        Spike& spike = *Engine::Instantiate("Prefabs/_Level/Spike").GetComponent<Spike>();
        spike.spikeWidth = 2.0f;
        spike.spikeHeight = 3.0f;
        spike.haveRigidbody = withBody;
        auto& thrust = spike.spikeMovement->schedule;
        thrust.forwardDuration = 0.5f;
        thrust.forwardPause = 10.0f;
        spike.SetLevel(&level);
        level.OnLevelInit(level);
        level.SetEnablePhysics(true);
        level.ResetLevel();
        return spike;
    }
};

TEST_F(SpikesTest, ASpikeWaitsSunkByItsHeightThenThrustsOutWithItsCollider) {
    for (const bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "moved as a body" : "put in place");
        Spike& spike = Placed(withBody);
        Engine::CapsuleCollider& capsule = *spike.colliderCapsule;
        EXPECT_THAT(spike.body->LocalScale(), IsNear(Vector3(2.0f, 3.0f, 2.0f), 1e-5f));
        EXPECT_THAT(spike.tip->LocalScale(), IsNear(Vector3(2.0f, 1.0f, 2.0f), 1e-5f));
        // The capsule follows the spike's size: radius 2 / 2 = 1, height 3, and a centre half-way
        // up at 1.5. The shaft's length goes into its y scale, while the tip keeps a y scale of 1
        // and so is not stretched.
        EXPECT_FLOAT_EQ(capsule.Radius(), 1.0f);
        EXPECT_FLOAT_EQ(capsule.Height(), 3.0f);
        EXPECT_THAT(capsule.Center(), IsNear(Vector3(0.0f, 0.0f, 1.5f), 1e-5f));
        EXPECT_EQ(static_cast<bool>(capsule.Object().GetComponent<Engine::Rigidbody>()), withBody);

        // Time passes before the level is started, which shows that the spike stays sunk until
        // then. The tip sits 3 m ahead of the shaft, at 0 while the shaft is at -3.
        RunSeconds(0.3f);
        EXPECT_NEAR(spike.body->LocalPosition().z, -3.0f, 1e-4f);
        EXPECT_NEAR(spike.tip->LocalPosition().z, 0.0f, 1e-4f);
        EXPECT_NEAR(capsule.GetTransform().Position().z, -3.0f, 1e-3f);

        level.StartLevel();
        // 0.6 s is just past the 0.5 s thrust and well inside the rest, so the spike stands still
        // at full reach.
        RunSeconds(0.6f);
        EXPECT_NEAR(spike.body->LocalPosition().z, 0.0f, 1e-4f);
        EXPECT_NEAR(spike.tip->LocalPosition().z, 3.0f, 1e-4f);
        EXPECT_NEAR(capsule.GetTransform().Position().z, 0.0f, 1e-3f);  // it stands 3 m out of the road

        level.ResetLevel();
        RunSeconds(0.1f);
        EXPECT_NEAR(capsule.GetTransform().Position().z, -3.0f, 1e-3f);
        // The first spike is removed at once, so that the second pass has the scene and the level
        // to itself.
        Engine::DestroyImmediate(spike.Object());
    }
}

TEST_F(SpikesTest, TheShaftKeepsItsOwnCopyOfItsMaterialUntilTheThemeGivesAnother) {
    Spike& spike = Placed(false);
    const auto red = std::make_shared<Engine::Material>();
    const auto white = std::make_shared<Engine::Material>();
    spike.Dress(red, white, white);
    const auto copy = spike.rendererBody->SharedMaterials().at(0);
    EXPECT_NE(copy, red);
    EXPECT_THAT(copy->GetTextureScale("_MainTex"), IsNear(Vector2(16.0f, 12.0f), 1e-5f));
    // The same source material again must not make a new copy, while a different one must. The
    // tip, by contrast, wears the very material it was given.
    spike.Dress(red, white, white);
    EXPECT_EQ(spike.rendererBody->SharedMaterials().at(0), copy);
    spike.Dress(std::make_shared<Engine::Material>(), white, white);
    EXPECT_NE(spike.rendererBody->SharedMaterials().at(0), copy);
    EXPECT_EQ(spike.rendererTip->SharedMaterials().at(0), white);

    // A spike without its movement must get through level init with an error in the log.
    spike.spikeMovement = nullptr;
    level.OnLevelInit(level);
    EXPECT_TRUE(TookError("Spike is missing Spike MovingBehaviour reference."));
}

class MovingSpikeItemTest : public EngineTest {
protected:
    // The mode is held by a fixture member, so it lasts for the whole test.
    Engine::Scene::ScopedMode editing{true, false};
};

TEST_F(MovingSpikeItemTest, ItsCarrierShowsWhereItsStartPutsItHeldToItsPathAndStaysPutWithoutOne) {
    LevelController::ParentLevel();
    auto& item = Engine::SceneObject::Create("spike").AddComponent<LevelMovingSpike>();
    item.spikeWidth = 0.5f;
    item.spikeHeight = 2.0f;
    item.Refresh();
    // The pointer is kept across the refreshes below, so they have to update this same part and
    // not build a new one.
    const auto* part = item.LevelObject().GetComponentInChildren<MovingSpike>().Get();
    ASSERT_TRUE(part);
    const Vector3 start = part->GetTransform().Position();
    EXPECT_FLOAT_EQ(part->colliderCapsule->Radius(), 0.25f);
    // A new one thrusts without resting, while its carrier rests a second at each end.
    EXPECT_FLOAT_EQ(part->spikeMovement->schedule.forwardPause, 0.0f);
    EXPECT_FLOAT_EQ(part->itemMovement->schedule.forwardPause, 1.0f);

    // Sets the start, refreshes the item and reads where the carrier then stands.
    const auto previewAt = [&](float startT) {
        item.item.startT = startT;
        item.Refresh();
        return part->GetTransform().Position();
    };
    const Vector3 end = previewAt(1.0f);
    EXPECT_GT(glm::distance(start, end), 3.0f);
    // Starts outside 0 to 1 are held to the ends: -0.5 gives the same place as the untouched item,
    // and 1.5 the same as 1.
    EXPECT_THAT(previewAt(-0.5f), IsNear(start, 1e-4f));
    EXPECT_THAT(previewAt(1.5f), IsNear(end, 1e-4f));
    EXPECT_THAT(previewAt(0.5f), IsNear((start + end) * 0.5f, 1e-3f));
    // Every point of its path keeps the item's turn.
    for (const OrientedPoint& point : part->route.path) {
        EXPECT_THAT(point.rotation * Math::up, IsNear(item.LevelObject().GetTransform().Rotation() * Math::up, 1e-4f));
    }

    item.path.backbones.clear();
    item.Refresh();
    EXPECT_TRUE(TookError("has no path to travel"));
    // The last preview was at 0.5, so the carrier is expected to stay at the midpoint once the
    // path is gone.
    EXPECT_THAT(part->GetTransform().Position(), IsNear((start + end) * 0.5f, 1e-3f));
}

}  // namespace
}  // namespace Vessa
