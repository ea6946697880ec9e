#pragma once

#include <functional>
#include <vector>

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// The garage's walk through the ball progression: a ring, with the season's prize ball (when there is one) between
/// its last and first balls. The three million balls open one after another: the next to be earned is shown veiled,
/// and one beyond it is skipped.
struct SphereBrowsing {
    struct Step {
        VessaSphereModels sphere = VessaSphereModels::none;
        VessaSphereModels veiled = VessaSphereModels::none;
    };

    /// One step forward (`direction` +1) or back (-1) from `from`, which may lie outside the progression.
    static Step Walk(const std::vector<VessaSphereModels>& progression, VessaSphereModels from,
                     VessaSphereModels special, const std::function<bool(VessaSphereModels)>& owns, int direction);
};

}  // namespace Vessa
