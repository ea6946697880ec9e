#pragma once

#include <span>
#include <vector>

#include "engine/core/Event.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleLook.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Emits and moves particles. Under a canvas they are drawn on it and move on unscaled time; elsewhere, in the scene.
/// Playing, stopping and clearing also act on the systems below it, so an effect can be made of several.
class ParticleSystem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the emission from its beginning, unless it is running.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    void Clear();
    /// Stops, clears and plays.
    void Restart();
    /// Adds particles at once, whether or not the system is playing.
    void Emit(int count);

    [[nodiscard]] bool IsEmitting() const { return emitting; }
    /// Played and not stopped since, and still emitting or with particles left.
    [[nodiscard]] bool IsPlaying() const { return emitting || (!stopped && !particles.empty()); }
    /// Whether it or a system below it is emitting or has particles.
    bool IsAlive();

    /// The live particles, oldest first. They may be changed in place.
    std::span<Particle> Particles() { return particles; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(particles.size()); }

    float duration = 1;    // s of emission
    float startDelay = 0;  // s
    bool loop = false;
    bool prewarm = false;  // starts as if it had been playing for a particle's lifetime
    bool playOnEnable = true;
    bool destroyWhenDone = false;
    bool unscaledTime = false;
    bool worldSpace = false;  // particles stay behind when the system moves
    int maxParticles = 256;

    int burst = 0;           // particles at the start of each cycle
    float rate = 0;          // particles a second
    float ratePerMetre = 0;  // that the system travels

    Vector3 gravity;  // m/s², in the world's directions
    float drag = 0;   // 1/s
    float sway = 0;   // m/s of drifting from side to side

    float startSizeMultiplier = 1;
    float startLifetimeMultiplier = 1;
    ParticleEmitter emitter;
    ParticleLook look;

    /// Raised when the last particle of a played effect has gone.
    Event<> OnStopped;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    /// Particles are born where everything else has left their system.
    [[nodiscard]] int ExecutionOrder() const override { return 10000; }
    void Begin();
    void AddDrawer();
    void Simulate(float seconds);
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    void EmitAlong(int count, Vector3 travelled);

    std::vector<Particle> particles;
    Vector3 lastPosition;
    float time = 0;      // s into the cycle; negative during the delay
    float owed = 0;      // the fraction of a particle left from earlier frames
    bool fresh = false;  // played, and not yet simulated
    bool hasDrawer = false;
    bool burstDue = false;
    bool emitting = false;
    bool stopped = true;
    bool owesStopEvent = false;
};

}  // namespace Engine
