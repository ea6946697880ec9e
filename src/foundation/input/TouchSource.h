#pragma once

#include "engine/scene/Component.h"
#include "foundation/input/TapDetector.h"

namespace TelvaneX {

/// Base of the sources that report fingers. Each finger begins, drags in every later frame, even when held still, and
/// ends; a tap is reported just before its end.
class TouchSource : public Engine::Component {
public:
    Engine::Event<const TouchInfo&> OnTouchBegin;
    Engine::Event<const TouchInfo&> OnTouchDrag;
    Engine::Event<const TouchInfo&> OnTouchTap;
    Engine::Event<const TouchInfo&> OnTouchEnd;

    Engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchBegin;
    Engine::Event<const TouchInfo&, const TouchInfo&> OnDoubleTouchDrag;
    /// With the finger that is still down, if one is.
    Engine::Event<const std::optional<TouchInfo>&> OnDoubleTouchEnd;

protected:
    /// Raises the events of one finger for this frame.
    void VerifyTouch(const Engine::Touch& touch, bool canceledCanTap);

private:
    TapDetector taps;
};

}  // namespace TelvaneX
