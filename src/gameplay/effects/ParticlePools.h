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

// These are new each time.
Engine::Ref<Vessa::ParticleExplosion> GetParticleExplosion();
Engine::Ref<Engine::SceneObject> LoadParticleBatsCloud();

}  // namespace ResourceHandler
