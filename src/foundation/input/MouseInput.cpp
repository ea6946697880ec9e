/*
 * Polls the mouse once per frame and turns its state into events: the buttons first, then
 * movement, then the wheel. The press positions and frames kept in taps decide whether a release
 * is also a tap.
 */
#include "foundation/input/MouseInput.h"

namespace TelvaneX {

namespace Input = Engine::Input;

REGISTER_COMPONENT(MouseInput);

void MouseInput::Update() {
    const Vector2 position = Input::MousePosition();
    // The exchange stores the new position and yields the old one. In the first frame there is
    // none, so the delta is zero and no move is reported.
    const Vector2 delta = position - std::exchange(previousMousePosition, position).value_or(position);

    for (int button = 0; button < buttonCount; ++button) VerifyButton({button, position, delta});
    if (delta != Vector2()) OnMouseMove({MouseButtonInfo::noButton, position, delta});
    if (Input::MouseScroll() != Vector2()) OnMouseScrollWheel(Input::MouseScroll());
}

void MouseInput::VerifyButton(const MouseButtonInfo& info) {
    const auto button = static_cast<Engine::MouseButton>(info.index);
    const bool wentDown = Input::GetMouseButtonDown(button);
    const bool isHeld = Input::GetMouseButton(button);

    // A whole click can fall inside one frame, and must not leave its listeners with the button down.
    if (wentDown && !isHeld) Press(info);
    if (Input::GetMouseButtonUp(button)) {
        // Runs before a new press of a held button is recorded, which would overwrite the old one.
        if (taps.ReleaseButton(info.index, info.position)) OnMouseButtonTap(info);
        OnMouseButtonUp(info);
    }
    if (wentDown && isHeld) Press(info);
    if (isHeld) OnMouseButtonDrag(info);
}

void MouseInput::Press(const MouseButtonInfo& info) {
    taps.Press(info.index, info.position);
    OnMouseButtonDown(info);
}

}  // namespace TelvaneX
