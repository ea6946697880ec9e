#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/Propeller.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

class MoversTest : public EngineTest {
protected:
    Level& level = *Build(R"({ "Level": {} })").GetComponent<Level>();
};

TEST_F(MoversTest, APropellerCopiesItsFirstBladeEvenlyRoundItsHub) {
    const struct {
        int bladeCount;
        std::vector<float> angles;
    } cases[] = {{3, {0, 120, 240}}, {1, {0}}, {0, {0}}, {-2, {0}}};
    for (const auto& [bladeCount, angles] : cases) {
        Engine::SceneObject& object = Build(R"({
          "Rigidbody": { "isKinematic": true },
          "Propeller": { "blade0": "Blades/Blade" },
          "children": [{ "name": "Blades", "children": [{ "name": "Blade", "rotation": [0, 45, 0], "BoxCollider": {} }] }]
        })");
        Propeller& propeller = *object.GetComponent<Propeller>();
        propeller.bladeCount = bladeCount;
        propeller.SetLevel(&level);
        level.OnLevelInit(level);

        ASSERT_EQ(propeller.blades.size(), angles.size()) << bladeCount;
        const Engine::Transform& blades = *object.GetTransform().Find("Blades");
        ASSERT_EQ(blades.ChildCount(), static_cast<int>(angles.size()));
        for (size_t i = 0; i < angles.size(); ++i) {
            const Engine::Transform& blade = propeller.blades[i]->GetTransform();
            EXPECT_EQ(blade.Parent(), &blades);
            EXPECT_EQ(blade.Object().Name(), "Blade_" + std::to_string(i));
            EXPECT_NEAR(Math::Angle(blade.LocalRotation(), Math::Euler({0.0f, angles[i], 0.0f})), 0.0f, 0.01f);
        }
        // Every blade collides, and the hub turns them all.
        EXPECT_EQ(propeller.colliders.size(), angles.size());
        Engine::DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace Vessa
