/*
 * Adds a small turn to the present rotation each frame, or on the first frame after each interval
 * has run out.
 */
#include "gameplay/environment/scenery/DecorRotate.h"

#include "gameplay/environment/scenery/DecorClock.h"
#include "gameplay/environment/scenery/DecorHold.h"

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
    if (!continuousRotation && now < lastRotationTime + discreteRotationInterval) return;
    // A tick also turns by one frame's time: 90 degrees a second at 0.02 s gives 1.8 degrees.
    GetTransform().Rotate(rotationSpeed * DecorClock::DeltaTime(useUnscaledTime));
    lastRotationTime = now;
}

}  // namespace Vessa
