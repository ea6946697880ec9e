#pragma once

// A simpler layer of input for scenes that place it: four events, whatever the device, and deaf to what is over the UI.

#include "engine/scene/Component.h"
#include "foundation/input/TapDetector.h"

namespace TelvaneX {

struct InputPayload {
    enum class InputType { TOUCH, MOUSE, KEYBOARD };

    InputType Type = InputType::TOUCH;
    /// The finger's id or the mouse button.
    int Id = 0;
    Vector2 Position;
    int frame = Engine::Time::FrameCount();
};

/// Raises a move or an end only for input that it has seen begin.
class VessaInput : public Engine::Component {
public:
    Engine::Event<InputPayload> OnInputBegin;
    Engine::Event<InputPayload> OnInputMove;
    Engine::Event<InputPayload> OnInputEnd;
    Engine::Event<InputPayload> OnTap;

protected:
    virtual void DispatchTap(const InputPayload& payload) { OnTap(payload); }
    virtual void DispatchInputBegin(const InputPayload& payload) { OnInputBegin(payload); }
    virtual void DispatchInputMove(const InputPayload& payload) { OnInputMove(payload); }
    virtual void DispatchInputEnd(const InputPayload& payload) { OnInputEnd(payload); }
    /// Once a frame.
    virtual void ProcessInput() {}

    TapDetector presses;

private:
    void Update() final { ProcessInput(); }
};

class VessaMouseInput final : public VessaInput {
    void ProcessInput() override;
};

/// A finger that is held still does not move.
class VessaTouchInput final : public VessaInput {
    void ProcessInput() override;
};

}  // namespace TelvaneX
