#pragma once

// The records that the input sources hand to their listeners. Positions are pixels from the screen's lower left.

#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace TelvaneX {

/// Where and when a finger or a button went down.
struct InputInfo {
    int index = 0;
    Vector2 position;
    int frame = Engine::Time::FrameCount();
};

struct TouchInfo {
    /// The finger's id.
    int index = 0;
    Vector2 position;
    Engine::TouchPhase phase = Engine::TouchPhase::Began;
    int frame = Engine::Time::FrameCount();

    static TouchInfo Of(const Engine::Touch& touch) { return {touch.fingerId, touch.position, touch.phase}; }

    [[nodiscard]] std::string ToString() const;
};

struct MouseButtonInfo {
    static constexpr int noButton = -1;

    /// 0, 1 or 2, or `noButton` for a move.
    int index = 0;
    Vector2 position;
    Vector2 deltaPosition;
    int frame = Engine::Time::FrameCount();

    [[nodiscard]] std::string ToString() const;
};

}  // namespace TelvaneX
