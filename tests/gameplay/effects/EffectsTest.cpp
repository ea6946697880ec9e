/*
 * Plays the particle effects and the rocket in a live scene and checks that they show, keep the
 * right size and clear up after themselves. Effects come from pools that have to be warmed up
 * before use, while the bats' cloud is loaded as an object of its own and joins the finish gate's
 * particles when the season is Halloween. The tests run the scene for longer than an effect lasts
 * and then look at what is left.
 */
#include "engine/scene/Scene.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/effects/RocketController.h"
#include "gameplay/effects/RocketPool.h"
#include "gameplay/level/gates/FinishGate.h"
#include "progress/seasons/SeasonDetails.h"
#include "support/EngineTest.h"

namespace Vessa {
namespace {

using namespace Engine;
using namespace ResourceHandler;
using EffectsTest = EngineTest;

TEST_F(EffectsTest, EveryEffectPlaysAndLeavesNothingBehind) {
    // Asked before the warm-up, the pool gives null and logs an error.
    EXPECT_FALSE(GetParticleHit());
    EXPECT_TRUE(TookError("ParticleHit Pool is null!"));
    WarmupParticlesAsync();
    // Counted after the warm-up, so that objects made by it are not mistaken for leftovers. The
    // second round shows that effects can be had again once the first ones have ended.
    const int objects = Scene::ObjectCount();

    for (int round = 0; round < 2; ++round) {
        const std::vector<Ref<SceneObject>> effects{
            GetParticlePuff()->Object(),     GetParticleHit()->Object(),
            GetParticlePickup()->Object(),   GetParticlePickupClover()->Object(),
            GetParticleConfetti()->Object(), GetParticleExplosion()->Object(),
            LoadParticleBatsCloud()};
        RunFrames(2);
        for (const auto& effect : effects)
            EXPECT_GT(effect->GetComponent<ParticleSystem>()->ParticleCount(), 0) << effect->Name();
        RunSeconds(4);
        EXPECT_TRUE(Scene::FindComponents<ParticleSystem>().empty());
        EXPECT_EQ(Scene::ObjectCount(), objects);
    }
}

TEST_F(EffectsTest, AtHalloweenBatsFlyUpFromTheFinishLine) {
    const Ref<FinishGate> gate = GetFinishGate();
    gate->GetTransform().SetPosition({0, 0, 50});
    // The bats' cloud is the only effect that stands at the root of the scene.
    const auto clouds = [] {
        std::vector<Ref<ParticleSystem>> found;
        for (const auto& system : Scene::FindComponents<ParticleSystem>())
            if (!system->GetTransform().Parent()) found.push_back(system);
        return found;
    };
    // Played once without the season, so that the single cloud found later must come from the
    // second call.
    gate->PlayFinishParticles();
    EXPECT_TRUE(clouds().empty());

    // The override sets both the season and its open status before the gate plays again.
    SeasonDetails halloween;
    halloween.seasonID = SeasonID::Halloween_2024;
    SeasonDetails::DebugOverride(halloween, SeasonStatus::Open);
    gate->PlayFinishParticles();
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(clouds().size(), 1U);
    EXPECT_GT(clouds().front()->GetTransform().Position().z, 40.0f);
}

TEST_F(EffectsTest, ScalesAreNeverCompounded) {
    const auto explosion = GetParticleExplosion();
    // A scale that multiplied the current size would end at 2 * 3 = 6. The expected 3 shows that
    // each call starts from the original size, in the nested systems too.
    explosion->SetScale(2);
    explosion->SetScale(3);
    for (const auto& system : Scene::FindComponents<ParticleSystem>()) EXPECT_EQ(system->startSizeMultiplier, 3);
}

TEST_F(EffectsTest, ARocketBurstsAboveAndAheadAndGoesBackToItsPool) {
    const Ref<SceneObject> rocket = RocketPool::Instance()->GetRocket();
    // The caller switches the rocket on before firing it.
    rocket->SetActive(true);
    rocket->GetComponent<RocketController>()->FireUpFromPositionInParentSpace({}, {}, nullptr);
    const auto burst = rocket->GetTransform().Find("Burst")->Object().GetComponent<ParticleSystem>();

    ASSERT_TRUE(RunUntil([&] { return burst->ParticleCount() > 0; }, 3));
    EXPECT_GT(rocket->GetTransform().Position().y, 25);
    // The rocket stays active while its burst plays out and then switches itself off. That makes
    // it free again, so the pool hands out the same object instead of another one.
    RunSeconds(2.1f);
    EXPECT_FALSE(rocket->IsActiveSelf());
    EXPECT_EQ(RocketPool::Instance()->GetRocket(), rocket);
}

}  // namespace
}  // namespace Vessa
