/*
 * Polls the mouse or the touches each frame and passes what it finds through the Dispatch methods,
 * which raise the events. The shared record of presses links the frames: a begin stores one, moves
 * need it, and an end removes it. A press that starts over the UI is not stored.
 */
#include "foundation/input/VessaInput.h"

#include "engine/canvas/pointer/EventSystem.h"
#include "foundation/input/MouseInput.h"

namespace TelvaneX {

namespace Input = Engine::Input;
using Engine::TouchPhase;

REGISTER_COMPONENT(VessaInput);
REGISTER_COMPONENT(VessaMouseInput);
REGISTER_COMPONENT(VessaTouchInput);

void VessaMouseInput::ProcessInput() {
    if (Engine::EventSystem::IsPointerOverUI()) return;
    for (int id = 0; id < MouseInput::buttonCount; ++id) {
        const auto button = static_cast<Engine::MouseButton>(id);
        const InputPayload payload{InputPayload::InputType::MOUSE, id, Input::MousePosition()};
        if (Input::GetMouseButtonUp(button) && presses.IsPressed(id)) {
            // Releasing forgets the press, so IsPressed has to be asked before. The tap goes out
            // ahead of the end.
            if (presses.ReleaseButton(id, payload.Position)) DispatchTap(payload);
            DispatchInputEnd(payload);
        }
        if (Input::GetMouseButtonDown(button)) {
            presses.Press(id, payload.Position);
            DispatchInputBegin(payload);
        }
        // The press may have been stored just above, so a held button gets its begin and first
        // move in the same frame.
        if (Input::GetMouseButton(button) && presses.IsPressed(id)) DispatchInputMove(payload);
    }
}

void VessaTouchInput::ProcessInput() {
    for (const Engine::Touch& touch : Input::Touches()) {
        if (Engine::EventSystem::IsPointerOverUI(touch.fingerId)) return;
        const InputPayload payload{InputPayload::InputType::TOUCH, touch.fingerId, touch.position};
        // One phase is handled per frame, so unlike a mouse button a finger does not move in the
        // frame in which it begins.
        if (touch.phase == TouchPhase::Began) {
            presses.Press(touch.fingerId, touch.position);
            DispatchInputBegin(payload);
        } else if (touch.phase == TouchPhase::Moved && presses.IsPressed(touch.fingerId)) {
            DispatchInputMove(payload);
        } else if (touch.phase == TouchPhase::Ended && presses.IsPressed(touch.fingerId)) {
            if (presses.ReleaseFinger(touch)) DispatchTap(payload);
            // Logs the two values from which the tap's allowed distance is computed.
            Engine::Log::Info("touch.radius:{} - touch.radiusVariance:{}", touch.radius, touch.radiusVariance);
            DispatchInputEnd(payload);
        }
    }
}

}  // namespace TelvaneX
