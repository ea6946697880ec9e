#pragma once

#include "gameplay/ball/transitions/SpawnTransition.h"

namespace Vessa {

/// The ball drops back onto the spawn point it returns to, from high above the road ahead.
class RewindAnimator final : public SpawnTransition {
protected:
    [[nodiscard]] Arc GetArc() const override { return {0.666f, 10.0f, 20.0f, 30.0f}; }
};

}  // namespace Vessa
