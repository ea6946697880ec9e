#include "devtools/playtest/PlaytestExtras.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

struct Charge final : IExplosiveLevelPart {
    float radius = 10.0f;
    bool exploded = false;
    void Explode() override { exploded = true; }
    [[nodiscard]] Vector3 GetExplosionPosition() const override { return Math::zero; }
    [[nodiscard]] float GetExplosionRadius() const override { return radius; }
};

using PlaytestBlastTest = EngineTest;

// A playtest throws what lies within the radius by a force and a lift that grow with the radius: with a radius of 10,
// 800 lifted by 1, so a body 3 m off flies out along (3, 1, 0); a body beyond the radius stays.
TEST_F(PlaytestBlastTest, ThrowsBodiesWithinTheRadiusByAForceAndALiftThatGrowWithIt) {
    auto& near = *Build(R"({"position": [3, 0, 0], "SphereCollider": {"radius": 0.5},
                            "Rigidbody": {"useGravity": false}})")
                      .GetComponent<Engine::Rigidbody>();
    auto& far = *Build(R"({"position": [0, 0, 12], "SphereCollider": {"radius": 0.5},
                           "Rigidbody": {"useGravity": false}})")
                     .GetComponent<Engine::Rigidbody>();
    Charge charge;
    PlaytestExtras::SetOff(charge);
    RunFrames(2);
    EXPECT_TRUE(charge.exploded);
    const Vector3 thrown = near.Velocity();
    ASSERT_GT(Math::length(thrown), 0.0f);
    EXPECT_THAT(Math::Normalized(thrown), IsNear(Math::Normalized(Vector3(3, 1, 0)), 1e-3f));
    EXPECT_FLOAT_EQ(Math::length(far.Velocity()), 0.0f);
}

}  // namespace
}  // namespace Vessa
