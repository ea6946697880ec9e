#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Json.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/level/Level.h"
#include "gameplay/portals/BonusLevelPortal.h"
#include "support/CourseTest.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class BonusLevelPortalTest : public CourseTest {
protected:
    /// A course with the portal's lay-by, put down turned and away from the origin.
    Level& LoadTurned(const Quaternion& rotation) {
        Level& level = MakeCourse("road 10 | portal | road 10");
        EXPECT_TRUE(LoadCourse(level, {30.0f, 5.0f, -20.0f}, rotation, false));
        return level;
    }

    /// A camera on the portal's axis, looking along +z, `behind` metres before it and `aside` to its right.
    static Engine::Transform& CameraAt(float behind, float aside = 0.0f) {
        Engine::Transform& camera = Engine::SceneObject::Create("Camera").GetTransform();
        camera.SetPosition({aside, 2.0f, -behind});
        return camera;
    }
};

TEST_F(BonusLevelPortalTest, ThePortalStandsOnItsLayByTurnedWithTheLevelOnlyOnce) {
    Level& level = LoadTurned(Math::Euler(0.0f, 90.0f, 0.0f));
    level.id = 23;
    ASSERT_TRUE(level.hasBonusLevelPortalLocation);
    ASSERT_FALSE(level.bonusLevelPortalPlatform.empty());
    EXPECT_FALSE(level.bonusLevelPortalPlatform.front()->IsActiveSelf());
    EXPECT_FALSE(level.HasBonusLevelPortal());

    level.ShowBonusLevelPortal(true, nullptr, nullptr);
    const Engine::Ref<BonusLevelPortal> portal = level.bonusLevelPortal;
    ASSERT_TRUE(portal);
    const OrientedPoint expected = level.TransformOrientedPoint(level.bonusLevelPortalLocation);
    EXPECT_THAT(portal->GetTransform().Position(), IsNear(expected.position, 1e-3f));
    EXPECT_NEAR(std::abs(glm::dot(portal->GetTransform().Rotation(), expected.rotation)), 1.0f, 1e-4f);
    EXPECT_EQ(portal->Object().Name(), "Bonus Portal Level 23");
    EXPECT_EQ(portal->level.Get(), &level);
    EXPECT_TRUE(portal->colliders.front()->Object().IsActiveInHierarchy());
    EXPECT_EQ(portal->colliders.front()->Object().Tag(), "BonusLevel");
    EXPECT_TRUE(level.bonusLevelPortalPlatform.front()->IsActiveSelf());

    // Each showing makes a new one; hiding takes it away with its lay-by.
    level.ShowBonusLevelPortal(true, nullptr, nullptr);
    EXPECT_NE(level.bonusLevelPortal.Get(), portal.Get());
    level.ShowBonusLevelPortal(false, nullptr, nullptr);
    EXPECT_FALSE(level.HasBonusLevelPortal());
    EXPECT_FALSE(level.bonusLevelPortalPlatform.front()->IsActiveSelf());
}

TEST_F(BonusLevelPortalTest, TheWindowShrinksRisesAndSlidesWithTheCameraWithinItsLimits) {
    BonusLevelPortal& portal = *ResourceHandler::GetBonusLevelPortal();
    portal.usesTextureMask = false;
    RunFrames(2);
    const Vector3 rest = portal.SkyboxPlaneTransform->LocalPosition();

    struct Case {
        float behind, aside;
        float scale, rise, shiftAtMost;
    };
    // Far off the picture has its whole size and sits at rest; at the window it is 0.4 of it and 0.8 higher; from the
    // side it slides by at most 11 times its size.
    for (const Case& c :
         {Case{25.0f, 0.0f, 1.0f, 0.0f, 0.01f}, Case{0.0f, 0.0f, 0.4f, 0.8f, 0.01f},
          Case{10.0f, 40.0f, 0.8f, 0.8f, 11.0f * 0.8f}, Case{10.0f, -40.0f, 0.8f, 0.8f, 11.0f * 0.8f}}) {
        const BonusLevelPortal::Window window = portal.WindowFor(CameraAt(c.behind, c.aside));
        SCOPED_TRACE(testing::Message() << "behind " << c.behind << ", aside " << c.aside);
        EXPECT_NEAR(window.planeLocalScale.x, c.scale, 1e-3f);
        EXPECT_NEAR(window.planeLocalPosition.y - rest.y, c.rise, 0.05f);
        EXPECT_LE(std::abs(window.planeLocalPosition.x - rest.x), c.shiftAtMost + 1e-3f);
    }
    EXPECT_NEAR(portal.WindowFor(CameraAt(10.0f, 40.0f)).planeLocalPosition.x - rest.x, -8.8f, 1e-3f);

    // The picture stays behind the window on whichever side the camera is.
    EXPECT_NEAR(portal.WindowFor(CameraAt(3.0f)).planeLocalPosition.z - rest.z, 0.1f, 1e-4f);
    EXPECT_NEAR(portal.WindowFor(CameraAt(-3.0f)).planeLocalPosition.z - rest.z, -0.1f, 1e-4f);

    // Shifting the texture instead leaves the plane alone and zooms from 1 at the window to 2.7 from 15 m on.
    portal.usesTextureMask = true;
    EXPECT_EQ(portal.WindowFor(CameraAt(0.0f)).planeLocalPosition, rest);
    EXPECT_NEAR(portal.WindowFor(CameraAt(0.0f)).zoom, 1.0f, 1e-4f);
    EXPECT_NEAR(portal.WindowFor(CameraAt(15.0f)).zoom, 2.7f, 1e-4f);
    EXPECT_NEAR(portal.WindowFor(CameraAt(30.0f)).zoom, 2.7f, 1e-4f);
}

constexpr std::string_view portalPath = "Prefabs/_Level/BonusLevelPortal";
/// While it is set, the portal's template cannot be read, as a lost or broken file could not.
bool losePortal = false;
const bool addedLostPortal =
    Engine::Assets::AddProvider<Engine::Template>(portalPath, [](std::string_view) -> Engine::Asset<Engine::Template> {
        if (losePortal) throw Engine::DataError("no portal here");
        return nullptr;
    });

class LostBonusLevelPortalTest : public EngineTest {
protected:
    LostBonusLevelPortalTest() { Lose(true); }
    ~LostBonusLevelPortalTest() override { Lose(false); }

    static void Lose(bool state) {
        losePortal = state;
        Engine::Assets::UnloadIfUnused(portalPath);
    }
};

TEST_F(LostBonusLevelPortalTest, AMissingTemplateIsSaidOnceWhenThePoolIsMadeAndThePoolFailsOnUse) {
    EXPECT_ANY_THROW(ResourceHandler::GetBonusLevelPortal());
    EXPECT_TRUE(TookError("BonusLevelPortal NOT FOUND in Resources/Prefabs/_Level/   !!!!"));
    EXPECT_TRUE(TookError("no portal here"));
    EXPECT_ANY_THROW(ResourceHandler::GetBonusLevelPortal());
    EXPECT_FALSE(TookError("BonusLevelPortal NOT FOUND"));
}

}  // namespace
}  // namespace Vessa
