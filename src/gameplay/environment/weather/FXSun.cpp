/*
 * Holds the sun at a fixed depth under the camera, with no lead for speed.
 */
#include "gameplay/environment/weather/FXSun.h"

namespace Vessa {

REGISTER_COMPONENT(FXSun);

void FXSun::Describe(Engine::Fields& fields) {
    WeatherEffect::Describe(fields);
}

// Before Start has run and with no camera known, the sun stays where its template put it.
void FXSun::SetLocation() {
    if (initialized || theCamera) GetTransform().SetPosition(AroundCamera(0.0f, {0.0f, -depth, 0.0f}));
}

}  // namespace Vessa
