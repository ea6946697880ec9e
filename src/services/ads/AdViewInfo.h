#pragma once

#include <string>

namespace Telvane {

enum class AdType { Unknown, Interstitial, Rewarded };

enum class AdResult {
    Unknown,
    Fetched,
    Failed,
    WillOpen,
    Opened,
    Clicked,
    InterstitialFinished,
    RewardedClosed,
    RewardedReceivedReward,
    RewardedFinished_NoReward,
    RewardedFinished_GiveReward
};

enum class AdFailReason {
    None,
    Unknown,
    NoConnection,
    NoFill,
    PlacementCapped,
    NoSDKCallback,
    SDKCallbackError,
    CurrentlyShowingAd
};

/// One outcome of an ad view, as the ad controller's listeners hear it.
struct AdViewInfo {
    std::string adLocation{};  // the placement's name; empty for interstitials
    AdType adType = AdType::Unknown;
    AdResult result = AdResult::Unknown;
    AdFailReason adFailReason = AdFailReason::None;
    std::string adNetworkName{};
    bool adDidShow = false;
    bool adDidComplete = false;
    bool adDidFinish = false;
};

}  // namespace Telvane
