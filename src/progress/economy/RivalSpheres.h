#pragma once

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// A ball for a simulated player. It strides through all models from a random start, so neighbours differ.
VessaSphereModels NextRivalSphere();

}  // namespace Vessa
