/*
 * Turns a banana by the game clock and, once respawnInterval has passed since it was taken, resets
 * it and lets it grow from nothing.
 */
#include "gameplay/pickups/CollectableBanana.h"

namespace Vessa {

constexpr float growSeconds = 0.666f;

REGISTER_COMPONENT(CollectableBanana);

void CollectableBanana::Describe(Engine::Fields& fields) {
    Collectable::Describe(fields);
    fields("respawnInterval", respawnInterval)("bananaObject", bananaObject);
}

void CollectableBanana::Collect(bool instant) {
    Collectable::Collect(instant);
    collectTime = Engine::Time::Now();
}

void CollectableBanana::OnLevelReset() {
    Reset();
    // A growth still running would overwrite the full scale set next.
    growth.Kill();
    bananaObject->SetLocalScale(restScale);
}

void CollectableBanana::OnUpdate() {
    if (!IsCollected()) {
        // The angle comes from the clock, not from added steps: at 90°/s it is 180° after 2 s.
        container->SetLocalRotation(Math::AngleAxis(Engine::Time::Now() * rotateSpeed, Math::forward));
    } else if (Engine::Time::Now() - collectTime > respawnInterval) {
        Reset();
        bananaObject->SetLocalScale(0.0f);
        growth.Start(*this).Scale(bananaObject, restScale, growSeconds, Engine::Ease::OutSine);
    }
}

}  // namespace Vessa
