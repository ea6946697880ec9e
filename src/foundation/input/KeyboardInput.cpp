#include "foundation/input/KeyboardInput.h"

namespace TelvaneX {

REGISTER_COMPONENT(KeyboardInput);

void KeyboardInput::Update() {
    // A copy, since a listener may change the list.
    for (const Engine::Key key : std::vector(observedKeys)) {
        if (Engine::Input::GetKeyDown(key)) OnKeyDown(key);
        if (Engine::Input::GetKey(key)) OnKeyStay(key);
        if (Engine::Input::GetKeyUp(key)) OnKeyUp(key);
    }
}

}  // namespace TelvaneX
