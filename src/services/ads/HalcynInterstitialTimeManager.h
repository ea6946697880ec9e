#pragma once

#include <string_view>
#include <vector>

#include "services/ads/AdPlacement.h"

namespace Vessa {

/// How soon and how often interstitials may come at each level, from the remote values. Times are seconds.
class HalcynInterstitialTimeManager {
public:
    struct LevelValue {
        bool operator==(const LevelValue&) const = default;

        int level = 0;
        int value = 0;
    };

    /// Reads a text such as "0:60,5:120", up to its first piece that is no such pair.
    static std::vector<LevelValue> ParseLevelValuePairs(std::string_view text);

    HalcynInterstitialTimeManager() { UpdateServerValues(); }

    void UpdateServerValues();
    int GetInterstitialDelay(int level) const;
    /// The largest int where the placement is switched off.
    int GetInterstitialInterval(int level, Telvane::AdPlacement placement) const;

    int interstitialStartLevel = 0;
    int onRespawnStartLevel = 0;  // negative for never

private:
    std::vector<LevelValue> delaySeconds;
    std::vector<LevelValue> intervalSeconds;
};

}  // namespace Vessa
