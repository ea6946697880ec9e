#include "gameplay/pickups/CoinChestTarget.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Vessa {

REGISTER_COMPONENT(CoinChestTarget);

namespace {
constexpr float openSeconds = 0.45f;
}  // namespace

void CoinChestTarget::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("triggerCollider", triggerCollider)("lid", lid)("burst", burst)("openAngle", openAngle);
}

void CoinChestTarget::SetCollected(bool state) {
    isCollected = state;
    opening.Kill();
    if (triggerCollider) triggerCollider->Object().SetActive(!state);
    if (!lid) return;
    if (!state) {
        lid->SetLocalRotation(Math::identity);
        if (burst) {
            burst->Stop();
            burst->Clear();
        }
        return;
    }
    if (burst) burst->Restart();
    opening = Engine::Tween(*this).Progress(openSeconds, Engine::Ease::OutBack, [this](float t) {
        lid->SetLocalRotation(Math::Euler({openAngle * t, 0.0f, 0.0f}));
    });
}

}  // namespace Vessa
