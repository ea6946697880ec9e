/*
 * Places weather around the camera: Init stores what to follow, and each LateUpdate calls the
 * subclass's SetLocation, which asks AroundCamera for the spot.
 */
#include "gameplay/environment/weather/WeatherEffect.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/ball/VessaTarget.h"

namespace Vessa {

void WeatherEffect::Describe(Engine::Fields& fields) {
    fields("particles", particles);
}

void WeatherEffect::Init(Engine::Ref<Shared::VessaTarget> target, Engine::Ref<Engine::Camera> camera) {
    vessaTarget = target;
    theCamera = camera;
    if (!particles) particles = GetComponent<Engine::ParticleSystem>();
    // Places the effect at once rather than at the first LateUpdate; it reads the target and
    // camera set above.
    SetLocation();
}

// Without a camera the effect stays put; without a target it gets no lead. At speed 10, an ahead
// of 0.5 leads by 5 units.
Vector3 WeatherEffect::AroundCamera(float ahead, const Vector3& offset) const {
    if (!theCamera) return GetTransform().Position();
    Vector3 position = theCamera->GetTransform().Position() + offset;
    if (vessaTarget) position += vessaTarget->heading * (vessaTarget->velocityMagnitude * ahead);
    return position;
}

}  // namespace Vessa
