#pragma once

#include "foundation/input/TouchSource.h"

namespace TelvaneX {

/// Reports the fingers that a trackpad's driver feeds it, one by one, and keeps the pointer locked meanwhile.
class TrackpadTouchInput final : public TouchSource {
public:
    /// A trackpad cancels the touches that it takes for clicks, so here a cancelled one can be a tap.
    void Feed(const Engine::Touch& touch) { VerifyTouch(touch, true); }

private:
    void Update() override;
};

}  // namespace TelvaneX
