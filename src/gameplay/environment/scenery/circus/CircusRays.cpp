/*
 * Setters only store values from 0 to 1; Update adds the angles they stand for to the authored
 * ones.
 */
#include "gameplay/environment/scenery/circus/CircusRays.h"

namespace Vessa {

REGISTER_COMPONENT(CircusRays);

void CircusRays::Describe(Engine::Fields& fields) {
    fields("rays", rays)("minTilt", minTilt)("maxTilt", maxTilt)("maxPan", maxPan);
}

void CircusRays::Awake() {
    initRotation = GetTransform().LocalEulerAngles();
    // Finds the tilt that adds 0 degrees: limits of 30 and -5 give 30 / 35, about 0.857. Equal
    // limits would divide by zero.
    initTilt = minTilt == maxTilt ? 0.0f : std::clamp((0.0f - minTilt) / (maxTilt - minTilt), 0.0f, 1.0f);
    initPan = 0.5f;
}

void CircusRays::SetTo0() {
    useTilt = usePan = true;
    tilt = initTilt;
    pan = initPan;
}

void CircusRays::Update() {
    Vector3 rotation = initRotation;
    if (useTilt) rotation.x += minTilt + std::clamp(tilt, 0.0f, 1.0f) * (maxTilt - minTilt);
    // A pan of 0 adds `maxPan`, 0.5 nothing and 1 takes it away.
    if (usePan) rotation.y += maxPan - std::clamp(pan, 0.0f, 1.0f) * 2.0f * maxPan;
    GetTransform().SetLocalEulerAngles(rotation);
}

}  // namespace Vessa
