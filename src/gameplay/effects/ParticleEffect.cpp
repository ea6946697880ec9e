/*
 * Restarts the effect's particle systems whenever it is enabled, and scales them all from one
 * stored pair of multipliers.
 */
#include "gameplay/effects/ParticleEffect.h"

namespace Vessa {

REGISTER_COMPONENT(ParticleHit);
REGISTER_COMPONENT(ParticlePuff);
REGISTER_COMPONENT(ParticlePickup);
REGISTER_COMPONENT(ParticleConfetti);
REGISTER_COMPONENT(ParticleExplosion);

void ParticleEffect::Describe(Engine::Fields& fields) {
    fields("particleSystems", particleSystems);
}

void ParticleEffect::OnEnable() {
    for (const auto& system : particleSystems) system->Restart();
}

void ParticleEffect::SetScale(float value) {
    for (const auto& system : particleSystems) {
        // Stored once, before the first overwrite, so calls don't build up: an authored size of 2
        // scaled by 0.5 and then 3 gives 1, then 6.
        if (!authored) authored = {system->startSizeMultiplier, system->startLifetimeMultiplier};
        system->startSizeMultiplier = authored->size * value;
        system->startLifetimeMultiplier = authored->lifetime * value;
    }
}

}  // namespace Vessa
