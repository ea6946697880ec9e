#pragma once

#include <array>

#include "foundation/input/TouchSource.h"

namespace TelvaneX {

/// Reports the fingers on the screen, one by one and as a pair. A cancelled finger ends, and is never a tap.
class TouchInput final : public TouchSource {
private:
    void Update() override;
    void BeginDoubleTouch();
    void FollowDoubleTouch();

    /// The ids of the two fingers of a running gesture.
    std::optional<std::array<int, 2>> pair;
};

}  // namespace TelvaneX
