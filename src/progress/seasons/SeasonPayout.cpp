#include "progress/seasons/SeasonPayout.h"

#include <algorithm>
#include <cmath>

#include "progress/seasons/SeasonDetails.h"

namespace Vessa {

int SeasonEndCoins(int items) {
    constexpr float least = 1000.0f;
    constexpr float span = 8000.0f;
    constexpr int step = 50;
    // In single precision, as the share has always been worked out; halves round to even.
    const float share =
        std::clamp(static_cast<float>(items) / static_cast<float>(SeasonDetails::itemsCountMax), 0.0f, 1.0f);
    const float coins = least + span * share;
    const auto rounded = static_cast<int>(std::nearbyint(coins));
    return rounded / step * step;
}

}  // namespace Vessa
