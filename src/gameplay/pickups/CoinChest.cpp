/*
 * Opens a chest with one tween that swings the lid and sets off two particle systems, and shuts it
 * again without a tween. Open and Close both stop the shared tween first, so that a half-finished
 * opening can't go on after a later call.
 */
#include "gameplay/pickups/CoinChest.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {

REGISTER_COMPONENT(CoinChest);

namespace {
constexpr float openSeconds = 0.45f;
constexpr float particlesAfter = 0.1f;  // s after the lid starts to lift
}  // namespace

void CoinChest::Describe(Engine::Fields& fields) {
    fields("lid", lid)("shineParticles", shineParticles)("coinParticles", coinParticles)("openAngle", openAngle);
}

void CoinChest::Open() {
    StopTween();
    isOpen = true;
    sequence = Engine::Tween(*this);
    if (lid) {
        sequence.Progress(openSeconds, Engine::Ease::OutBack, [this](float t) {
            // OutBack overshoots its end, so the lid swings a little past openAngle before it
            // settles there.
            lid->SetLocalRotation(Math::Euler({openAngle * t, 0.0f, 0.0f}));
        });
    }
    // Timed from the start of the sequence, so the burst begins while the lid is still moving.
    sequence.At(particlesAfter).Call([this] {
        for (const auto& particles : {shineParticles, coinParticles}) {
            if (!particles) continue;
            particles->Object().SetActive(true);
            particles->Restart();
        }
    });
}

void CoinChest::Close() {
    StopTween();
    isOpen = false;
    if (lid) lid->SetLocalRotation(Math::identity);
    for (const auto& particles : {shineParticles, coinParticles}) {
        if (!particles) continue;
        particles->Stop();
        particles->Clear();
        particles->Object().SetActive(false);
    }
}

}  // namespace Vessa
