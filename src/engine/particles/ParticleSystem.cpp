/*
 * Runs an effect: emits particles by burst, time and distance, moves them and removes the dead.
 * Begin only sets up the state, and LateUpdate then does the simulating. EmitAlong adds the
 * particles for all kinds of emission and keeps to the limit. A played run owes one stop event,
 * which is paid when neither this system nor one below it is alive.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleRenderer.h"

namespace Engine {
namespace {

constexpr float prewarmStep = 0.1f;  // s
constexpr float swayRate = 2.5f;     // rad/s

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields& fields) {
    fields("duration", duration)("startDelay", startDelay)("loop", loop)("prewarm", prewarm)("playOnEnable",
                                                                                             playOnEnable);
    fields("destroyWhenDone", destroyWhenDone)("unscaledTime", unscaledTime)("worldSpace", worldSpace);
    fields("maxParticles", maxParticles)("burst", burst)("rate", rate)("ratePerMetre", ratePerMetre);
    fields("gravity", gravity)("drag", drag)("sway", sway);
    fields("startSizeMultiplier", startSizeMultiplier)("startLifetimeMultiplier", startLifetimeMultiplier);
    emitter.Describe(fields);
    look.Describe(fields);
}

// Left until the first particle, when it is known where the system hangs.
void ParticleSystem::AddDrawer() {
    hasDrawer = true;
    if (!Object().GetComponentInParent<Canvas>()) {
        Object().GetOrAddComponent<ParticleRenderer>();
        return;
    }
    unscaledTime = true;
    if (!GetComponent<RectTransform>()) {
        // Read before the RectTransform is added and written back after, so that the effect stays
        // where it was put.
        const Vector3 place = GetTransform().LocalPosition();
        Object().AddComponent<RectTransform>();
        GetTransform().SetLocalPosition(place);
    }
    Object().GetOrAddComponent<ParticleGraphic>();
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    // Dropping the debt means that a disabled effect raises no stop event. Emitting must be off,
    // or Begin would return early when the system is enabled again.
    particles.clear();
    emitting = false;
    owesStopEvent = false;
}

void ParticleSystem::Play() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->emitting = false;
        system->stopped = true;
    }
}

void ParticleSystem::Clear() {
    for (const auto& system : Object().GetComponentsInChildren<ParticleSystem>()) system->particles.clear();
}

void ParticleSystem::Restart() {
    // Comes first because Begin ignores a system that is still emitting.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Emit(int count) {
    EmitAlong(count, {});
}

bool ParticleSystem::IsAlive() {
    return std::ranges::any_of(Object().GetComponentsInChildren<ParticleSystem>(),
                               [](const auto& system) { return system->emitting || !system->particles.empty(); });
}

void ParticleSystem::Begin() {
    if (emitting) return;
    // Counts up from below zero, and EmitDue emits nothing until the delay has run out.
    time = -startDelay;
    owed = 0;
    burstDue = emitting = owesStopEvent = true;
    stopped = false;
    fresh = true;
}

void ParticleSystem::LateUpdate() {
    // Comes before the simulation, because under a canvas AddDrawer switches on unscaledTime,
    // which is read below.
    if (emitting && !hasDrawer) AddDrawer();
    // Left until now, since an effect is usually placed and scaled after it has been started.
    if (std::exchange(fresh, false)) {
        // Otherwise the way from where the system last emitted to where it starts now would count
        // as travel and be paid out in particles.
        lastPosition = GetTransform().Position();
        // Covers the longest lifetime that can be drawn: 2.55 s makes 25 steps. A start delay uses
        // up part of them.
        const int steps = prewarm ? static_cast<int>(emitter.lifetime.y * startLifetimeMultiplier / prewarmStep) : 0;
        for (int i = 0; i < steps; ++i) Simulate(prewarmStep);
    }
    if (emitting || !particles.empty()) Simulate(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());

    if (!owesStopEvent || emitting || !particles.empty() || IsAlive()) return;
    // Cleared before the event, so that a listener that plays the effect again is owed a new one.
    owesStopEvent = false;
    if (destroyWhenDone) Destroy(Object());
    OnStopped();
}

void ParticleSystem::Simulate(float seconds) {
    // Moving first means that new particles are not aged or moved in the step that emits them.
    MoveParticles(seconds);
    if (emitting) EmitDue(seconds);
}

void ParticleSystem::MoveParticles(float seconds) {
    const Transform& frame = GetTransform();
    // Particles in local space get the system's scale when they are drawn; those in world space
    // need it here. Gravity is given in the world's directions, so for local particles it is
    // turned back by the system's rotation.
    const float scale = worldSpace ? frame.LossyScale().x : 1;
    const Vector3 pull = (worldSpace ? gravity : glm::inverse(frame.Rotation()) * gravity) * scale * seconds;
    // Exponential decay does not depend on the frame rate: two half steps multiply to the same
    // factor as a whole one.
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity + pull) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        if (sway == 0) continue;
        const float swing = particle.phase + particle.remainingLifetime * swayRate;
        // Shifts the position and not the velocity, so drag does not damp the sway and a stretched
        // particle does not turn with it.
        particle.position += Vector3(std::sin(swing), 0, std::cos(swing)) * sway * scale * seconds;
    }
    // Keeps the order of the survivors, so the oldest stay first.
    std::erase_if(particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

void ParticleSystem::EmitDue(float seconds) {
    const Vector3 position = GetTransform().Position();
    // Updated during the delay too, so that travel before the first emission is not paid out
    // later.
    const Vector3 travelled = position - std::exchange(lastPosition, position);
    time += seconds;
    if (time < 0) return;

    if (std::exchange(burstDue, false)) Emit(burst);
    owed += rate * seconds + ratePerMetre * glm::length(travelled);
    // Emits whole particles and carries the rest over. At a rate of 6 and frames of 0.25 s, 1.5
    // are owed: one is emitted, and the next frame emits two.
    const float due = std::floor(owed);
    owed -= due;
    EmitAlong(static_cast<int>(due), travelled);

    if (time < duration) return;
    // Keeps the overrun, so that loops do not drift: a cycle of 1 s that ends at 1.02 starts the
    // next at 0.02.
    time -= duration;
    burstDue = emitting = loop;
}

void ParticleSystem::EmitAlong(int count, Vector3 travelled) {
    // At the limit this is 0 or less and the loop does not run. What is cut off is lost, not owed
    // to a later frame.
    count = std::min(count, maxParticles - ParticleCount());
    if (!hasDrawer) AddDrawer();
    for (int i = 0; i < count; ++i) {
        Particle& particle = particles.emplace_back(emitter.Spawn());
        particle.size *= startSizeMultiplier;
        // Scales the starting lifetime first and then copies it, so that both agree and Age still
        // starts at 0.
        particle.remainingLifetime = particle.startLifetime *= startLifetimeMultiplier;
        if (!worldSpace) continue;

        // Spread over the way that the system came, so that a fast trail has no gaps.
        const Transform& frame = GetTransform();
        // Of 4 particles, the first lies 3/4 of the way back and the last at the system itself.
        const Vector3 behind = travelled * static_cast<float>(count - 1 - i) / static_cast<float>(count);
        particle.position = frame.TransformPoint(particle.position) - behind;
        particle.velocity = frame.TransformVector(particle.velocity);
    }
}

}  // namespace Engine
