/*
 * Runs one flight of particles from source to target. Begin wakes the object, resets the last
 * flight's state and emits the first particle; each Update then emits what is due and steers the
 * particles that are in their homing time. When none are left and emission has stopped, Land
 * restores a redirected target and switches the object off.
 */
#include "ui/rewards/HomingParticles.h"

#include "engine/canvas/RectTransform.h"
#include "engine/particles/ParticleSystem.h"

namespace Vessa {

REGISTER_COMPONENT(CoinParticles);

void HomingParticles::Describe(Engine::Fields& fields) {
    fields("source", source)("target", target);
}

void HomingParticles::Hide(bool instant) {
    particlesLeftToShow = 0;
    Particles().Stop();
    if (!instant) return;
    Particles().Clear();
    Land();
}

void HomingParticles::Land() {
    if (ownTarget) target = *std::exchange(ownTarget, std::nullopt);
    Object().SetActive(false);
}

void HomingParticles::Redirect(Engine::Ref<Engine::RectTransform> to) {
    // Only the first redirect saves the target, so a second one before landing does not overwrite
    // the original.
    if (!ownTarget) ownTarget = target;
    target = to;
}

void HomingParticles::FlyCount(int number, float homingShare) {
    // Begin has already emitted one. For 5, three more follow, four in all; for 1 or 2 the count
    // is not positive and the first flies alone.
    if (Begin(homingShare)) particlesLeftToShow = number - 2;
}

void HomingParticles::FlyFor(float seconds, float homingShare) {
    if (!Begin(homingShare)) return;
    Particles().Play();
    emissionEnd = Engine::Time::UnscaledNow() + seconds;
}

bool HomingParticles::Begin(float homingShare) {
    if (!source || !target) return false;
    Object().SetActive(true);
    Particles().Stop();
    GetTransform().SetPosition(source->WorldCenter());
    affectLifetime = homingShare;
    particlesLeftToShow = 0;
    particleDelay = 0.0f;
    emissionEnd.reset();
    placeAgain = true;
    Particles().Emit(1);
    return true;
}

void HomingParticles::Update() {
    if (std::exchange(placeAgain, false) && source) GetTransform().SetPosition(source->WorldCenter());
    if (Particles().ParticleCount() == 0 && !Particles().IsEmitting()) return Land();
    EmitDue();
    Steer();
}

void HomingParticles::EmitDue() {
    constexpr float leastGap = 0.02f;  // s
    // The delay is tested before this frame's time is added. At frames of 0.0167 s it reads
    // 0.0167, then 0.0333, so a particle leaves every second frame.
    if (particlesLeftToShow > 0 && particleDelay > leastGap) {
        Particles().Emit(1);
        --particlesLeftToShow;
        particleDelay = 0.0f;
    }
    particleDelay += EmissionDeltaTime();
    if (emissionEnd && Engine::Time::UnscaledNow() >= *emissionEnd) Particles().Stop();
}

// Each frame a homing particle covers the share of what is left that the frame is of its remaining flight.
// That is a straight line at even speed, with nothing to remember for each particle.
void HomingParticles::Steer() {
    constexpr float restingShare = 0.05f;  // of the homing time, spent on the target
    if (target) targetWorldPos = target->WorldCenter();
    // Particle positions are set in this object's local space, so the goal is converted to it.
    const Vector3 goal = GetTransform().InverseTransformPoint(targetWorldPos);
    const float frame = Engine::Time::UnscaledDeltaTime();
    for (Engine::Particle& particle : Particles().Particles()) {
        const float homingTime = particle.startLifetime * affectLifetime;
        if (particle.remainingLifetime >= homingTime) continue;
        const float flightLeft = particle.remainingLifetime - homingTime * restingShare;
        // With a homing time of 1 s and 0.55 s remaining, flightLeft is 0.5 s, and a frame of 0.02
        // s covers 4% of the way. Once flightLeft is no longer than the frame, the share is 1 and
        // the particle stays on the target.
        particle.position = Math::Lerp(particle.position, goal, frame / std::max(flightLeft, frame));
        particle.velocity = Math::zero;
    }
}

Engine::ParticleSystem& HomingParticles::Particles() const {
    return *GetComponent<Engine::ParticleSystem>();
}

}  // namespace Vessa
