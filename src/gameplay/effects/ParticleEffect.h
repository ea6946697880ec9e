#pragma once

#include <optional>
#include <vector>

#include "engine/particles/ParticleSystem.h"

namespace Vessa {

/// The root of a particle effect. It starts afresh each time it comes out of its pool, and scales as a whole.
class ParticleEffect : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Sets the size and lifetime of all its particles, relative to the first system's as they were authored.
    void SetScale(float value);

private:
    struct Multipliers {
        float size;
        float lifetime;
    };

    void OnEnable() override;

    std::vector<Engine::Ref<Engine::ParticleSystem>> particleSystems;
    std::optional<Multipliers> authored;
};

class ParticleHit final : public ParticleEffect {};
class ParticlePuff final : public ParticleEffect {};
class ParticlePickup final : public ParticleEffect {};
class ParticleConfetti final : public ParticleEffect {};
class ParticleExplosion final : public ParticleEffect {};

}  // namespace Vessa
