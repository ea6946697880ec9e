#pragma once

#include "gameplay/level/LevelPart.h"

namespace Engine {
class ParticleSystem;
}

namespace Vessa {

/// The finish of a race: a trigger and a burst of confetti.
class FinishPlatformRaces final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActivated(bool state);
    void PlayFinishParticles();

    Engine::Ref<Engine::Collider> triggerCollider;
    bool isActivated = false;

private:
    void OnLevelReset() override;

    Engine::Ref<Engine::ParticleSystem> finishParticles;
};

}  // namespace Vessa

namespace ResourceHandler {

Engine::Ref<Vessa::FinishPlatformRaces> LoadLevelFinishRaces();
Engine::Ref<Vessa::FinishPlatformRaces> LoadLevelFinishRacesWide();

}  // namespace ResourceHandler
