/*
 * Keeps the snow 2 units below the camera, leading by a quarter second.
 */
#include "gameplay/environment/weather/FXSnowing.h"

namespace Vessa {

REGISTER_COMPONENT(FXSnowing);

void FXSnowing::SetLocation() {
    GetTransform().SetPosition(AroundCamera(0.25f, {0.0f, -2.0f, 0.0f}));
}

}  // namespace Vessa
