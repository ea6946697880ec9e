#pragma once

#include "gameplay/ball/transitions/SpawnTransition.h"

namespace Vessa {

/// The ball arrives at the spawn point it skips to, with a hop, from far behind it.
class SkipAnimator final : public SpawnTransition {
protected:
    [[nodiscard]] Arc GetArc() const override { return {0.75f, 0.0f, 10.0f, -50.0f}; }
};

}  // namespace Vessa
