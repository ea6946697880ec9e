/*
 * Plays short courses holding crates, a ball and a mine, and checks how loose objects are thrown,
 * paused, lost and put back. Load builds and starts a course, and Loose gathers its PushObjects;
 * the tests then disturb these through the mine or their rigid bodies, let time run, and call
 * ResetLevel to compare them with their initial positions. The last test needs no course: it asks
 * the authoring item directly for its crate count and positions.
 */
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Renderer.h"
#include "gameplay/authoring/items/LevelPushSmallBoxes.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "gameplay/obstacles/hazards/ExplosiveMine.h"
#include "support/CourseTest.h"

namespace Vessa {
namespace {

class LooseThingsTest : public CourseTest {
protected:
    Level& Load(std::string_view course) {
        Level& level = MakeCourse(course);
        // EXPECT and not ASSERT, since GoogleTest's ASSERT macros can only be used in functions
        // that return void.
        EXPECT_TRUE(StartCourse(level));
        return level;
    }

    static std::vector<Engine::Ref<PushObject>> Loose(Level& level) {
        return level.Object().GetComponentsInChildren<PushObject>();
    }
};

TEST_F(LooseThingsTest, AMineThrowsTheCratesAroundItAndAResetPutsBothBack) {
    Level& level = Load("road 14 width=5 | put ExplosiveMine at=5 size=2 | put PushSmallBoxes at=9 size=(2,2,2)");
    ExplosiveMine& mine = *level.Object().GetComponentInChildren<ExplosiveMine>();
    ASSERT_TRUE(mine.container);
    EXPECT_THAT(mine.container->GetTransform().LocalScale(), IsNear(Vector3(2.0f), 1e-5f));
    EXPECT_THAT(mine.container->GetTransform().LocalPosition(), IsNear(Vector3(0, 0, 1.2f), 1e-5f));
    EXPECT_FLOAT_EQ(mine.proximityCollider->Radius(), 2.0f);
    EXPECT_FLOAT_EQ(mine.GetExplosionRadius(), 20.0f);

    const auto crates = Loose(level);
    ASSERT_EQ(crates.size(), 8u);
    RunSeconds(0.5f);  // they settle
    // Taken after settling, so the distances measured after the blast don't include the crates'
    // first drop. The reset is compared with InitialPosition instead, because it undoes the
    // settling too.
    std::vector<Vector3> settled;
    settled.reserve(crates.size());
    for (const auto& crate : crates) settled.push_back(crate->GetTransform().Position());

    SetOff(mine);
    EXPECT_TRUE(mine.IsExploded());
    EXPECT_FALSE(mine.container->IsActiveInHierarchy());
    RunSeconds(0.5f);
    for (size_t i = 0; i < crates.size(); ++i) {
        EXPECT_GT(glm::distance(crates[i]->GetTransform().Position(), settled[i]), 1.0f) << i;
    }

    level.ResetLevel();
    EXPECT_FALSE(mine.IsExploded());
    EXPECT_TRUE(mine.container->IsActiveInHierarchy());
    for (const auto& crate : crates) {
        EXPECT_THAT(crate->GetTransform().Position(), IsNear(crate->InitialPosition(), 1e-4f));
        EXPECT_FALSE(crate->theRigidbody->IsKinematic());
    }
}

TEST_F(LooseThingsTest, ALooseThingGoesWhenItHasFallenFarAndStandsStillInAPause) {
    Level& level = Load("road 10 width=5 | put PushBall at=5 size=1");
    PushObject& ball = *Loose(level).front();
    Engine::Rigidbody& body = *ball.theRigidbody;
    // The volume of a ball 1 across, pi / 6, times 2.5.
    EXPECT_NEAR(body.Mass(), Math::pi / 6.0f * 2.5f, 1e-4f);
    RunSeconds(0.3f);

    body.SetVelocity({2.0f, 0.0f, 0.0f});
    level.Pause(true);
    RunSeconds(0.5f);
    // Read once the pause is under way; at 2 m/s an unfrozen ball would be about 1 m further on
    // after the next half second.
    const Vector3 frozenAt = ball.GetTransform().Position();
    RunSeconds(0.5f);
    EXPECT_THAT(ball.GetTransform().Position(), IsNear(frozenAt, 1e-4f));
    level.Pause(false);
    // Read before any more time runs, so it shows the speed handed back by the end of the pause,
    // before friction or contacts can change it.
    EXPECT_NEAR(body.Velocity().x, 2.0f, 1e-3f);

    // Half a unit beyond fallDistance, so the ball is clearly past the limit without having to
    // fall there.
    body.SetPosition(ball.InitialPosition() - Vector3(0, PushObject::fallDistance + 0.5f, 0));
    RunFrames(2);
    EXPECT_TRUE(ball.IsDead());
    EXPECT_FALSE(ball.renderers.front()->IsEnabled());
    level.Pause(true);  // a pause and its end leave what has gone alone
    level.Pause(false);
    EXPECT_TRUE(body.IsKinematic());

    level.ResetLevel();
    EXPECT_FALSE(ball.IsDead());
    EXPECT_TRUE(ball.renderers.front()->IsEnabled());
    EXPECT_THAT(ball.GetTransform().Position(), IsNear(ball.InitialPosition(), 1e-4f));
}

TEST_F(LooseThingsTest, ABlockOfCratesFillsTheGridOfItsRoundedSizes) {
    LevelPushSmallBoxes& block = *Build(R"({ "LevelPushSmallBoxes": {} })").GetComponent<LevelPushSmallBoxes>();
    // Each axis is rounded to a count before multiplying, so 1.5 cubed gives 2 * 2 * 2 = 8. The
    // positions fit (cell - (size - 1) / 2) / count on each axis: for size 2.5 and cell 0 that is
    // (0 - 0.75) / 2 = -0.375.
    const struct {
        Vector3 size;
        int count;
        glm::ivec3 cell;
        Vector3 position;
    } cases[] = {
        {{2, 2, 2}, 8, {1, 0, 1}, {0.25f, -0.25f, 0.25f}},
        {{2.5f, 1, 1}, 2, {0, 0, 0}, {-0.375f, 0, 0}},  // halves go to the even count; the whole size centres it
        {{1.5f, 1.5f, 1.5f}, 8, {1, 1, 1}, {0.375f, 0.375f, 0.375f}},  // not the rounded product of the sizes, 3
    };
    for (const auto& [size, count, cell, position] : cases) {
        block.size = size;
        EXPECT_EQ(block.Count(), count) << size.x;
        EXPECT_THAT(block.CratePosition(cell), IsNear(position, 1e-5f)) << size.x;
    }
}

}  // namespace
}  // namespace Vessa
