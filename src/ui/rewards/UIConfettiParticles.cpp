/*
 * Plays a particle burst at the centre of a source rectangle and deactivates its object once no
 * particle is alive. Hide only stops the system and leaves the deactivation to Update, so
 * particles already flying can finish.
 */
#include "ui/rewards/UIConfettiParticles.h"

#include "engine/canvas/RectTransform.h"
#include "engine/particles/ParticleSystem.h"

namespace Vessa {

REGISTER_COMPONENT(UIConfettiParticles);

void UIConfettiParticles::Describe(Engine::Fields& fields) {
    fields("source", source);
}

void UIConfettiParticles::Show(Engine::Ref<Engine::RectTransform> from) {
    source = from;
    Show();
}

void UIConfettiParticles::Show() {
    if (!source) return;
    // Update switched the object off after the last burst, so it has to be active again before it
    // plays.
    Object().SetActive(true);
    GetTransform().SetPosition(source->WorldCenter());
    GetComponent<Engine::ParticleSystem>()->Play();
}

void UIConfettiParticles::Hide() {
    GetComponent<Engine::ParticleSystem>()->Stop();
}

void UIConfettiParticles::Update() {
    if (!GetComponent<Engine::ParticleSystem>()->IsAlive()) Object().SetActive(false);
}

}  // namespace Vessa
