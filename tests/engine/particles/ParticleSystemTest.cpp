/*
 * Builds effects from JSON and follows them through birth, movement and end. Frames are run
 * between the checks, since particles are emitted and moved there.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, AnEffectReportsItsEndOnceItsLastPartHasDied) {
    ParticleSystem& effect = *Build(R"({
        "ParticleSystem": {"duration": 0.1, "burst": 20, "maxParticles": 8, "lifetime": 0.5},
        "children": [{"ParticleSystem": {"duration": 1, "rate": 10, "lifetime": 1}}]})")
                                  .GetComponent<ParticleSystem>();
    int stops = 0;
    effect.OnStopped.Add(*this, [&] { ++stops; });

    RunFrames();
    EXPECT_EQ(effect.ParticleCount(), 8);
    // The parent is done after about 0.1 + 0.5 s, but its child emits for 1 s and each of those
    // particles lives 1 s more, so the stop is due near 2 s.
    RunSeconds(1.5f);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleSystemTest, ParticlesAreBornWhereTheEffectWasPutAndCanBeSteered) {
    ParticleSystem& effect =
        *Build(R"({"ParticleSystem": {"burst": 1, "ratePerMetre": 1, "worldSpace": true, "lifetime": 5}})")
             .GetComponent<ParticleSystem>();
    effect.GetTransform().SetPosition({100, 0, 0});
    RunFrames();
    ASSERT_EQ(effect.ParticleCount(), 1);

    effect.Particles()[0].velocity = Math::up;
    effect.GetTransform().SetPosition({103, 0, 0});
    RunSeconds(1);
    // One from the burst and three for the 3 m moved; the 100 m before the first frame add none.
    EXPECT_EQ(effect.ParticleCount(), 4);
    EXPECT_THAT(effect.Particles()[0].position, IsNear(Vector3(100, 1, 0), 0.01f));
}

}  // namespace
}  // namespace Engine
