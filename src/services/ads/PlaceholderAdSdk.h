#pragma once

#include "engine/core/Routine.h"
#include "services/ads/AdSdk.h"

namespace Telvane {

/// Stands in for an ad network. Its ads are a few seconds' pause, so the full-screen ones are always at hand.
class PlaceholderAdSdk final : public AdSdk, public Engine::Owner {
public:
    /// The ways in which real networks behave and misbehave, to try the flows against.
    enum class Behaviour { Sound, NoFill, FailsToShow, ClosesWithoutReward, NeverCloses };

    static constexpr float loadSeconds = 0.5f;
    static constexpr float playSeconds = 3.0f;

    bool SetManualLoading(bool /*isManual*/) override { return true; }
    bool IsReady(AdUnit unit) const override;
    void Load(AdUnit unit, std::string_view placementName) override;
    void Show(AdUnit unit, std::string_view placementName) override;
    void HideBanner() override { isBannerShown = false; }

    /// Reports something as the network would, also out of turn.
    void Report(AdSdkNotice::Kind kind, AdUnit unit);

    Behaviour behaviour = Behaviour::Sound;
    bool isBannerShown = false;

private:
    Engine::Routine Fetch(AdUnit unit);
    Engine::Routine Play(AdUnit unit);

    std::string shownPlacement;
    bool isBannerLoaded = false;
};

}  // namespace Telvane
