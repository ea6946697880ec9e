/*
 * Computes the position afresh each frame from the clock and the starting place, so no error
 * builds up and a hold ends at the wave's present point, not where it stopped.
 */
#include "gameplay/environment/scenery/DecorBobbingMovement.h"

#include <cmath>

#include "gameplay/environment/scenery/DecorClock.h"
#include "gameplay/environment/scenery/DecorHold.h"
#include "gameplay/environment/scenery/DecorRandom.h"

namespace Vessa {

REGISTER_COMPONENT(DecorBobbingMovement);

void DecorBobbingMovement::Describe(Engine::Fields& fields) {
    fields("useUnscaledTime", useUnscaledTime)("bobbingAmplitude", bobbingAmplitude)("bobbingSpeed", bobbingSpeed);
    fields("randomizedStart", randomizedStart);
}

void DecorBobbingMovement::Start() {
    initialPos = GetTransform().LocalPosition();
    timeOffset = randomizedStart ? DecorRandom::Value() : 0.0f;
}

void DecorBobbingMovement::Update() {
    if (DecorHold::IsHeld(*this)) return;
    const float t = DecorClock::Now(useUnscaledTime) + timeOffset;
    // An amplitude of 2 and a speed of pi on y put it 2 m up at 0.5 s; a speed of 0 leaves that
    // axis still.
    const Vector3 wave{std::sin(t * bobbingSpeed.x), std::sin(t * bobbingSpeed.y), std::sin(t * bobbingSpeed.z)};
    GetTransform().SetLocalPosition(initialPos + bobbingAmplitude * wave);
}

}  // namespace Vessa
