/*
 * Turns by elapsed time when continuous, or else in whole steps on a timer.
 */
#include "gameplay/environment/scenery/GameObjectRotator.h"

namespace Vessa {

REGISTER_COMPONENT(GameObjectRotator);

void GameObjectRotator::Describe(Engine::Fields& fields) {
    fields("useUnscaledTime", useUnscaledTime)("speed", speed)("continuous", continuous);
    fields("discreteInterval", discreteInterval);
}

void GameObjectRotator::Update() {
    if (continuous) {
        const float dt = useUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime();
        GetTransform().Rotate(speed * dt);
        return;
    }
    const float now = useUnscaledTime ? Engine::Time::UnscaledNow() : Engine::Time::Now();
    if (now < lastTime + discreteInterval) return;
    // No frame time here: a speed of 90 is a quarter turn a step. The next interval counts from
    // this frame, so a late step delays those after it.
    GetTransform().Rotate(speed);
    lastTime = now;
}

}  // namespace Vessa
