/*
 * Tumbles a bomb about a random axis, faster and with a shake while the ball's layer is inside a
 * trigger. Sense sets the flag for this, and OnUpdate eases the spin towards the matching speed.
 */
#include "gameplay/pickups/CollectableBomb.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "foundation/game/Layers.h"

namespace Vessa {
namespace {

constexpr int slowestTumble = 10;  // °/s
constexpr int tumbleLimit = 60;    // °/s
constexpr float alarmedRotateScale = 5.0f;
constexpr float shakeUpRate = 2.0f;   // 1/s
constexpr float calmDownRate = 5.0f;  // 1/s
constexpr float shakeReach = 0.05f;   // m

float DrawTumble() {
    const auto speed = static_cast<float>(Engine::Random::Range(slowestTumble, tumbleLimit));
    // The sign is drawn apart from the speed, so an axis turns either way but never slower than
    // 10°/s.
    return Engine::Random::Range(0, 2) == 0 ? -speed : speed;
}

float DrawShake() {
    return Engine::Random::Range(-shakeReach, shakeReach);
}

}  // namespace

REGISTER_COMPONENT(CollectableBomb);

void CollectableBomb::OnLevelInit() {
    rotateAxis = {DrawTumble(), DrawTumble(), DrawTumble()};
}

void CollectableBomb::OnLevelReset() {
    Reset();
    proximityTriggered = false;
    rotateScale = 1.0f;
}

void CollectableBomb::Sense(const Engine::Collider& other, bool isNear) {
    if (other.Object().Layer() == Layers::VessaSphere) proximityTriggered = isNear;
}

void CollectableBomb::Collect(bool /*instant*/) {
    // Passes true whatever the caller asked for, so the flight is skipped and needs no camera or
    // target.
    Collectable::Collect(true);
    Engine::Log::Info("BOOM!");
}

void CollectableBomb::OnUpdate() {
    if (IsCollected()) return;
    const float seconds = Engine::Time::DeltaTime();
    // Each frame starts from the rest position, so the random offsets don't add up and carry the
    // bomb away.
    Vector3 position = Rest().position;
    if (proximityTriggered) {
        // Closes part of the gap each frame: at 60 frames a second the scale goes from 1 to about
        // 1.07 in the first.
        rotateScale = Math::Lerp(rotateScale, alarmedRotateScale, seconds);
        shakeScale = Math::Lerp(shakeScale, 1.0f, shakeUpRate * seconds);
        position += shakeScale * Vector3{DrawShake(), DrawShake(), DrawShake()};
    } else {
        rotateScale = Math::Lerp(rotateScale, 1.0f, calmDownRate * seconds);
        // The shake ends at once, while the spin slows down gradually.
        shakeScale = 0.0f;
    }
    container->SetLocalPosition(position);
    container->Rotate(rotateAxis * seconds * rotateScale);
}

}  // namespace Vessa
