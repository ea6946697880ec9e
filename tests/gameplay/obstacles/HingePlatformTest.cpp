#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/authoring/items/platforms/LevelHingePlatform.h"
#include "gameplay/level/Level.h"
#include "gameplay/obstacles/platforms/HingePlatform.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class HingePlatformTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();
};

TEST_F(HingePlatformTest, APlankWithNothingUnderItSwingsDownOnItsHingeAndAResetLaysItBackOnAFreshBody) {
    // A plank 2 wide and 4 long, laid flat along +z from a hinge at the origin.
    Engine::SceneObject& object = Build(R"({
      "HingePlatform": { "platformParent": "Parent", "platform": "Platform", "nut1": "Nut1", "nut2": "Nut2",
                         "platformWidth": 2, "platformLenght": 4 },
      "children": [
        { "name": "Parent", "children": [
          { "name": "Platform", "position": [0, 0, 2.25], "rotation": [-90, 0, 0], "scale": [2, 4, 0.25], "BoxCollider": {} }
        ] },
        { "name": "Nut1", "position": [-0.5, 0, 0] },
        { "name": "Nut2", "position": [0.5, 0, 0] }
      ]
    })");
    HingePlatform& hinge = *object.GetComponent<HingePlatform>();
    hinge.SetLevel(&level);
    level.OnLevelInit(level);
    EXPECT_FALSE(hinge.platformParent);  // the plank has left its laying frame, and the nuts ride on it
    Engine::Transform& plank = hinge.platform->GetTransform();
    EXPECT_TRUE(hinge.nut1->GetTransform().IsChildOf(plank));

    level.SetEnablePhysics(true);
    level.ResetLevel();
    ASSERT_TRUE(hinge.rigidbody_);
    EXPECT_FLOAT_EQ(hinge.rigidbody_->Mass(), 8.0f);
    EXPECT_FLOAT_EQ(hinge.rigidbody_->maxAngularVelocity, HingePlatform::turnRateForLength / 4.0f);
    level.StartLevel();
    // It swings down on its hinge, its middle kept as far from the hinge as it was laid.
    float lowest = 0.0f;
    for (int step = 0; step < 40; ++step) {
        RunSeconds(0.05f);
        lowest = std::min(lowest, plank.Position().y);
        EXPECT_NEAR(glm::length(plank.Position()), 2.25f, 0.05f);
    }
    EXPECT_LT(lowest, -2.1f);

    const Engine::Ref<Engine::Rigidbody> firstBody = hinge.rigidbody_;
    level.ResetLevel();
    EXPECT_FALSE(firstBody);
    EXPECT_THAT(plank.Position(), IsNear(Vector3(0.0f, 0.0f, 2.25f), 1e-4f));
    EXPECT_TRUE(plank.Object().GetComponent<Engine::HingeJoint>());
}

TEST(LevelHingePlatformTest, ThePlanksFacesRepeatTheirTextureOnceAMetre) {
    EXPECT_THAT(LevelHingePlatform::FaceUV({0.5f, -0.5f, 0.5f}, 3.0f, 6.0f), IsNear(Vector2(2.0f, -2.5f), 1e-6f));
    EXPECT_THAT(LevelHingePlatform::FaceUV({-0.5f, 0.0f, -0.5f}, 3.0f, 6.0f), IsNear(Vector2(-1.0f, 3.5f), 1e-6f));
}

}  // namespace
}  // namespace Vessa
