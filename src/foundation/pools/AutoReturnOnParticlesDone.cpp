/*
 * Subscribes to the particle system's stop event and answers it by despawning the object through
 * its `PooledObject`.
 */
#include "foundation/pools/AutoReturnOnParticlesDone.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/pools/PooledObject.h"

REGISTER_COMPONENT(AutoReturnOnParticlesDone);

void AutoReturnOnParticlesDone::Start() {
    if (const auto particles = GetComponent<Engine::ParticleSystem>()) {
        particles->OnStopped.Add(*this, &AutoReturnOnParticlesDone::OnParticleSystemStopped);
    } else {
        Engine::Log::Error("AutoReturnOnParticlesDone cannot set callback : {} has no particle system", Name());
    }
}

void AutoReturnOnParticlesDone::OnParticleSystemStopped() {
    // An object without the marker did not come from a `LocalGameObjectPool`, and is left as it
    // is.
    if (const auto pooled = GetComponent<PooledObject>()) pooled->Despawn();
}
