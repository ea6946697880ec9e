#pragma once

#include "engine/core/Routine.h"
#include "services/ads/AdFlow.h"

namespace Telvane {

/// What the banner's flow asks of the game.
class BannerFlowCallbacks {
public:
    virtual void NotifyBannerShowChange() {}
    /// While true, a loaded banner stays hidden unless it is forced.
    virtual bool ShouldSuppressBanner() const { return false; }
    virtual bool HasInternetConnection() const { return true; }
    /// Gives false to leave the next attempt to the flow.
    virtual bool ScheduleBannerPreloadAfterFailure(std::string_view /*reason*/) { return false; }
    virtual void ResetBannerPreloadBackoff() {}

protected:
    ~BannerFlowCallbacks() = default;
};

/// Keeps the state of the game's one banner: whether it is wanted, loading and loaded.
class BannerFlowCoordinator final : public AdFlow {
public:
    static constexpr std::string_view defaultPlacementName = "Game_Screen";
    static constexpr float retrySeconds = 5.0f;

    explicit BannerFlowCoordinator(BannerFlowCallbacks& host) : callbacks(host) {}

    void Detach() override;
    /// Hides the banner, whatever is asked: only a forced show puts it on screen.
    void ShowBanner(bool doShow);
    /// Shows the banner whatever the game's rules say, loading it first when need be.
    void ForceShowBanner();
    void LoadBanner();
    void CancelBannerPreload() { preload.Stop(); }

    bool BannerIsShown() const { return bannerShouldDisplay; }
    bool IsBannerLoading() const { return bannerIsLoading; }
    bool IsBannerLoaded() const { return bannerDidLoad; }

private:
    void Subscribe(IAdProvider& provider) override;
    void OnLoaded();
    void OnLoadFailed();
    void Display(bool visible);
    Engine::Routine LoadLater();

    BannerFlowCallbacks& callbacks;
    Engine::RoutineHandle preload;
    bool bannerIsLoading = false;
    bool bannerDidLoad = false;
    bool bannerShouldDisplay = false;
};

}  // namespace Telvane
