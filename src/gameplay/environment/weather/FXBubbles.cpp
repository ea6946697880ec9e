/*
 * Keeps the bubbles 2 units below the camera, leading by half a second.
 */
#include "gameplay/environment/weather/FXBubbles.h"

namespace Vessa {

REGISTER_COMPONENT(FXBubbles);

void FXBubbles::SetLocation() {
    GetTransform().SetPosition(AroundCamera(0.5f, {0.0f, -2.0f, 0.0f}));
}

}  // namespace Vessa
