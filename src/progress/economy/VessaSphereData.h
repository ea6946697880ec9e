#pragma once

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// The ball in use, with its statistics from 0 to 1.
struct VessaSphereData {
    VessaSphereModels model = VessaSphereModels::none;
    float topSpeed = 0.0f;
    float handling = 0.0f;
};

}  // namespace Vessa
