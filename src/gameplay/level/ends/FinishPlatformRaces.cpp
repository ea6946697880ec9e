/*
 * Switches a race finish's trigger and plays its particles. A level reset arms the trigger and
 * stops the particles, so that a new run starts with a live finish and no burst left from the last
 * one.
 */
#include "gameplay/level/ends/FinishPlatformRaces.h"

#include "engine/assets/Template.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

namespace Vessa {

REGISTER_COMPONENT(FinishPlatformRaces);

void FinishPlatformRaces::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("finishParticles", finishParticles);
}

void FinishPlatformRaces::OnLevelReset() {
    SetActivated(true);
    finishParticles->Stop();
}

// Flag and collider change together here; isActivated is public, and setting it alone would leave
// the trigger as it was.
void FinishPlatformRaces::SetActivated(bool state) {
    isActivated = state;
    triggerCollider->SetEnabled(state);
}

void FinishPlatformRaces::PlayFinishParticles() {
    finishParticles->Restart();
}

}  // namespace Vessa

Engine::Ref<Vessa::FinishPlatformRaces> ResourceHandler::LoadLevelFinishRaces() {
    return Engine::Instantiate("Prefabs/_Level/LevelFinishPlatformRaces").GetComponent<Vessa::FinishPlatformRaces>();
}

Engine::Ref<Vessa::FinishPlatformRaces> ResourceHandler::LoadLevelFinishRacesWide() {
    return Engine::Instantiate("Prefabs/_Level/LevelFinishPlatformRacesWide")
        .GetComponent<Vessa::FinishPlatformRaces>();
}
