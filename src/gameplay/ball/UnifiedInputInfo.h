#pragma once

#include "foundation/input/InputInfo.h"

namespace Vessa {

/// A finger or a mouse button at a point of the screen, stamped with the frame in which it was seen.
struct UnifiedInputInfo {
    /// The finger's id or the mouse button.
    int index = 0;
    Vector2 position;
    int frame = Engine::Time::FrameCount();

    UnifiedInputInfo(int index, const Vector2& position) : index(index), position(position) {}
    static UnifiedInputInfo fromTouchInfo(const TelvaneX::TouchInfo& info) { return {info.index, info.position}; }
    static UnifiedInputInfo fromMouseInfo(const TelvaneX::MouseButtonInfo& info) { return {info.index, info.position}; }
};

}  // namespace Vessa
