/*
 * Moves the jetpack between two states: seated on the ball without a body of its own, and loose in
 * the world with a rigidbody that carries it off. `Show` switches between them. A delayed call
 * hides the loose one after two seconds.
 */
#include "gameplay/ball/powerups/JetpackPresenter.h"

#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"

namespace Vessa {
namespace {

constexpr float flyOffSeconds = 2.0f;

}  // namespace

REGISTER_COMPONENT(JetpackPresenter);

void JetpackPresenter::Describe(Engine::Fields& fields) {
    fields("gauge", gauge)("particlesL", particlesL)("particlesR", particlesR);
}

void JetpackPresenter::Show(bool show) {
    if (!show) return FlyOff();
    // A hide still pending from the last fall would otherwise switch off the jetpack just put
    // back.
    aniOut.Kill();
    // Gone at once, so that physics cannot move the seated jetpack.
    if (const auto body = GetComponent<Engine::Rigidbody>()) Engine::DestroyImmediate(*body);
    GetTransform().SetParent(initialTransformParent, false);
    GetTransform().SetLocalPosition(initialPosition);
    GetTransform().SetLocalRotation(initialRotation);
    Object().SetActive(true);
}

void JetpackPresenter::FlyOff() {
    // Keeps its pose in the world, so it falls from where it sat.
    GetTransform().SetParent(nullptr, true);
    Engine::Rigidbody& body = Object().GetOrAddComponent<Engine::Rigidbody>();
    // Whole numbers: it leaves to the left or straight back.
    const auto side = [] { return static_cast<float>(Engine::Random::Range(-1, 1)); };
    body.AddForce({side(), 0.5f, 0.0f}, Engine::ForceMode::Impulse);
    body.AddTorque({3.0f * side(), 1.5f, 0.0f}, Engine::ForceMode::Impulse);
    ShowParticles(false);
    aniOut = Engine::DelayedCall(*this, flyOffSeconds, [this] { Object().SetActive(false); });
}

void JetpackPresenter::ShowParticles(bool show) {
    for (const auto& particles : {particlesL, particlesR}) {
        if (!particles) continue;
        // Asked first, so repeated calls leave running particles alone.
        if (show && !particles->IsPlaying()) particles->Play();
        if (!show) particles->Stop();
    }
}

void JetpackPresenter::UpdateGauge(float percent) {
    if (gauge) gauge->fillAmount = Math::Clamp01(percent);
}

}  // namespace Vessa
