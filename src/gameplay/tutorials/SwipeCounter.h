#pragma once

#include <span>

#include "engine/input/Input.h"

namespace Vessa {

/// Counts the player's swipes, a frame at a time: a touch of the first finger that lasts more than three frames is one
/// swipe, whatever its direction or length. A touch already down when counting began is not counted.
class SwipeCounter {
public:
    /// Forgets what it has counted and any touch under way.
    void Reset() {
        gestureStartFrame = -1;
        gesturesCount = 0;
    }
    /// Looks at this frame's touches; true when a swipe has just ended and been counted.
    bool See(std::span<const Engine::Touch> touches, int frame);

    [[nodiscard]] int Count() const { return gesturesCount; }

private:
    int gestureStartFrame = -1;
    int gesturesCount = 0;
};

}  // namespace Vessa
