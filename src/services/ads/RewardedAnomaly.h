#pragma once

#include <string>

namespace Telvane {

/// Something about a rewarded video that should not have happened, for analytics.
struct RewardedAnomaly {
    std::string type{};
    std::string placement{};
    std::string startedPlacement{};
    std::string context{};
    int requestVersion = 0;
    float seconds = 0.0f;
};

}  // namespace Telvane
