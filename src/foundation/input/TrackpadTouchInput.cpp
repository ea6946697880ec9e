/*
 * Locks the pointer anew each frame, so an unlock elsewhere does not last.
 */
#include "foundation/input/TrackpadTouchInput.h"

#include "engine/device/Application.h"

namespace TelvaneX {

REGISTER_COMPONENT(TrackpadTouchInput);

void TrackpadTouchInput::Update() {
    Engine::Application::SetCursorLocked(true);
}

}  // namespace TelvaneX
