#pragma once

#include "gameplay/level/LevelPart.h"

namespace Vessa {

/// A grey wedge of a course that is still being tried out: the ball rolls up its slope and leaves its top edge
/// flying.
class ProtoRamp final : public LevelPart {};

}  // namespace Vessa
