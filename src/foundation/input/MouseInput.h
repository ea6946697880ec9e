#pragma once

#include "engine/scene/Component.h"
#include "foundation/input/TapDetector.h"

namespace TelvaneX {

/// Reports the mouse. A button drags in every frame that it is held, the first included; a tap comes just before its
/// up.
class MouseInput final : public Engine::Component {
public:
    static constexpr int buttonCount = 3;

    Engine::Event<const MouseButtonInfo&> OnMouseButtonDown;
    Engine::Event<const MouseButtonInfo&> OnMouseButtonDrag;
    Engine::Event<const MouseButtonInfo&> OnMouseButtonTap;
    Engine::Event<const MouseButtonInfo&> OnMouseButtonUp;
    Engine::Event<const MouseButtonInfo&> OnMouseMove;
    Engine::Event<const Vector2&> OnMouseScrollWheel;

private:
    void Update() override;
    void VerifyButton(const MouseButtonInfo& info);
    void Press(const MouseButtonInfo& info);

    TapDetector taps;
    std::optional<Vector2> previousMousePosition;
};

}  // namespace TelvaneX
