#pragma once

#include <map>
#include <optional>

#include "foundation/input/InputInfo.h"

namespace TelvaneX {

/// Remembers where each finger or button went down, and tells on its release whether that was a tap: short and still.
class TapDetector {
public:
    void Press(int index, const Vector2& position) { presses[index] = {index, position}; }
    [[nodiscard]] bool IsPressed(int index) const { return presses.contains(index); }

    /// Both forget the press. A release without one is no tap.
    bool ReleaseFinger(const Engine::Touch& touch);
    bool ReleaseButton(int button, const Vector2& position);

private:
    bool Release(int index, const Vector2& position, int maxFrames, float radius);

    std::map<int, InputInfo> presses;
};

}  // namespace TelvaneX
