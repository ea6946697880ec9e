#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// A finger on the interface. Positions are screen pixels.
struct PointerEvent {
    int fingerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// Since the last frame.
    Vector2 delta;
};

/// For components that react to presses. A press goes to all of them on one object: the nearest that has any, going up
/// from what the finger hit.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every press, also one that turns into a drag or is called off.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// The finger was lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For components that follow a moving finger. A drag goes to the nearest one that wants it, and ends the press of any
/// other object.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    [[nodiscard]] virtual bool WantsDrag(Vector2 /*direction*/) const { return true; }
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// The mouse wheel, in notches.
    virtual void OnScroll(Vector2 /*amount*/) {}
};

}  // namespace Engine
