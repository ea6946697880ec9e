#pragma once

#include "gameplay/effects/ParticleEffect.h"

/// Where the game gets its particle effects. Each is playing when it comes, and goes away by itself.
namespace ResourceHandler {

/// Builds the pools anew, and calls back before it returns.
void WarmupParticlesAsync(const Engine::Action<>& onComplete = {});

// Before the warm-up these log an error and give nothing.
Engine::Ref<Vessa::ParticlePuff> GetParticlePuff();
Engine::Ref<Vessa::ParticleHit> GetParticleHit();
Engine::Ref<Vessa::ParticlePickup> GetParticlePickup();
Engine::Ref<Vessa::ParticlePickup> GetParticlePickupClover();
Engine::Ref<Vessa::ParticleConfetti> GetParticleConfetti();
/// A pickup's sparkle where the thing was taken, carried along by `camera` when one is given, so that it stays in view
/// as the ball rolls on; the clover's when `clover`.
void ShowPickupSparkle(Engine::Transform* camera, const Vector3& position, float scale, bool clover = false);

// These are new each time.
Engine::Ref<Vessa::ParticleExplosion> GetParticleExplosion();
Engine::Ref<Engine::SceneObject> LoadParticleBatsCloud();

}  // namespace ResourceHandler
