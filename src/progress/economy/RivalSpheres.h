#pragma once

#include <span>

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// Every ball once, in the order that the simulated boards walk through.
extern const std::span<const VessaSphereModels> rivalSpheresOrder;

/// A ball for a simulated player. It strides through `rivalSpheresOrder` from a random start, so neighbours differ.
VessaSphereModels NextRivalSphere();

}  // namespace Vessa
