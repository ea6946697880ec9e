/*
 * Turns its transform by `rotationSpeed` times the frame's time, on the scaled or unscaled clock,
 * unless DecorHold reports it as held.
 */
#include "gameplay/environment/DecorRotate.h"

#include "gameplay/environment/DecorClock.h"
#include "gameplay/environment/DecorHold.h"

namespace Vessa {

REGISTER_COMPONENT(DecorRotate);

void DecorRotate::Describe(Engine::Fields& fields) {
    fields("useUnscaledTime", useUnscaledTime)("rotationSpeed", rotationSpeed)("continuousRotation",
                                                                               continuousRotation);
    fields("discreteRotationInterval", discreteRotationInterval);
}

void DecorRotate::Update() {
    if (DecorHold::IsHeld(*this)) return;
    const float now = DecorClock::Now(useUnscaledTime);
    // Continuous rotation ignores the interval; otherwise frames pass without a turn until
    // `discreteRotationInterval` has gone by since the last one.
    if (!continuousRotation && now < lastRotationTime + discreteRotationInterval) return;
    GetTransform().Rotate(rotationSpeed * DecorClock::DeltaTime(useUnscaledTime));
    lastRotationTime = now;
}

}  // namespace Vessa
