#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Vessa {

/// Small pictures that burst from `source`, fly freely for a while and then home in on `target`, wherever it has moved.
/// They add nothing to a display: pair a flight with its count. The object is inactive while nothing flies.
class HomingParticles : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Stops emitting. Unless `instant`, those in the air still land.
    void Hide(bool instant);
    /// Sends the next flight to `to` instead; once it has landed, flights go to their own target again.
    void Redirect(Engine::Ref<Engine::RectTransform> to);

    Engine::Ref<Engine::RectTransform> source;
    Engine::Ref<Engine::RectTransform> target;

protected:
    /// Both do nothing without a source and a target. `homingShare` is the share of a particle's life spent homing.
    void FlyCount(int number, float homingShare);
    void FlyFor(float seconds, float homingShare);

    /// The clock that spaces the particles of a counted flight.
    [[nodiscard]] virtual float EmissionDeltaTime() const { return Engine::Time::UnscaledDeltaTime(); }

private:
    void Update() override;
    bool Begin(float homingShare);
    void EmitDue();
    void Steer();
    /// The flight is over.
    void Land();
    [[nodiscard]] Engine::ParticleSystem& Particles() const;

    float affectLifetime = 0.5f;
    int particlesLeftToShow = 0;
    float particleDelay = 0.0f;  // s since the last one
    std::optional<float> emissionEnd;
    Vector3 targetWorldPos;
    std::optional<Engine::Ref<Engine::RectTransform>> ownTarget;  // while redirected
    /// A source on a screen that has just been shown is laid out only at the end of the frame.
    bool placeAgain = false;
};

/// The flight of coins, tickets, tokens or stars to their display.
class CoinParticles final : public HomingParticles {
public:
    /// One fewer than `number` fly, but at least one.
    void Show(int number, float homingShare = 0.5f) { FlyCount(number, homingShare); }
    /// Emits for `duration` seconds, at the particle system's own rate.
    void Show(float duration, float homingShare = 0.5f) { FlyFor(duration, homingShare); }
};

}  // namespace Vessa
