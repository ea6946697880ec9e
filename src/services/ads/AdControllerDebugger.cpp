/*
 * Draws a developer's dashboard and a small indicator in immediate mode, so both are rebuilt from
 * the controller's current state on each GUI pass. Two static switches decide what is drawn, and
 * while both are off a pass does nothing. The first pass that draws also subscribes to the
 * controller's events; their handlers store the last results and times, which the dashboard prints
 * later. Results sent before that first pass therefore don't appear. The indicator works from
 * values sampled at intervals, while the dashboard asks the controller anew each time.
 */
#include "services/ads/AdControllerDebugger.h"

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "services/ads/AdController.h"

namespace Telvane {
namespace {

using namespace Engine;

constexpr float sectionGap = 8;     // pixels
constexpr float fallbackDpi = 160;  // when the screen doesn't say
constexpr float indicatorMillimetres = 7;
// Twelve dots fill the circle, as `DrawMiniHud` sets them 30 degrees apart. A change here needs a
// matching change of that angle.
constexpr int progressDots = 12;

const char* Spelled(bool value) {
    return value ? "True" : "False";
}

std::string Seconds(float value) {
    // The controller gives a negative time when it has no record, and that becomes N/A here.
    return value < 0 ? "N/A" : fmt::format("{:.1f}s", value);
}

std::string Ago(double time) {
    // The time fields start at -1, which stands for an event that hasn't happened yet.
    return time < 0 ? "never" : fmt::format("{:.1f}s", Time::RealtimeSinceStartup() - time);
}

}  // namespace

REGISTER_COMPONENT(AdControllerDebugger);

void AdControllerDebugger::Describe(Fields& fields) {
    fields("backgroundOpacity", backgroundOpacity);
}

void AdControllerDebugger::Subscribe() {
    // `OnGui` calls this on each drawing pass; without the flag every pass would add the handlers
    // again.
    if (subscribed) return;
    AdController& controller = AdController::Instance();
    controller.InterstitialResultEvent.Add(*this, &AdControllerDebugger::OnInterstitialResult);
    controller.RewardedResultEvent.Add(*this, &AdControllerDebugger::OnRewardedResult);
    controller.BannerShowChange.Add(*this, &AdControllerDebugger::OnBannerShowChange);
    subscribed = true;
}

void AdControllerDebugger::OnDestroy() {
    // Leaving early also avoids `Instance`, which would create a controller if none were held.
    if (!subscribed) return;
    AdController& controller = AdController::Instance();
    controller.InterstitialResultEvent.Remove(*this, &AdControllerDebugger::OnInterstitialResult);
    controller.RewardedResultEvent.Remove(*this, &AdControllerDebugger::OnRewardedResult);
    controller.BannerShowChange.Remove(*this, &AdControllerDebugger::OnBannerShowChange);
}

void AdControllerDebugger::OnInterstitialResult(const AdViewInfo& info) {
    lastInterstitialResult = info.result;
    lastInterstitialTime = Time::RealtimeSinceStartup();
}

void AdControllerDebugger::OnRewardedResult(const AdViewInfo& info) {
    lastRewardedResult = info.result;
    lastRewardedTime = Time::RealtimeSinceStartup();
}

void AdControllerDebugger::OnBannerShowChange() {
    // The event carries no value, so the new state is read back from the controller.
    lastBannerStatus = AdController::Instance().BannerIsShown() ? "ShowRequested" : "HideRequested";
    lastBannerTime = Time::RealtimeSinceStartup();
}

void AdControllerDebugger::OnGui() {
    if (!Visible && !MiniHudVisible) return;
    Subscribe();
    // Drawn before the window is considered, so a tap on the indicator opens the window in this
    // same pass.
    if (MiniHudVisible) DrawMiniHud();
    if (Visible) DrawWindow();
}

void AdControllerDebugger::DrawWindow() {
    const Vector2 screen = Screen::Size();
    // Sizes follow the shorter side, so turning the device keeps them. For 1080 by 1920 pixels the
    // margin is 32.4, the font 35 and the button height 73.5. A side of 320 falls below all three
    // lower limits and gives 10, 16 and 36.
    const float side = std::min(screen.x, screen.y);
    const float margin = std::clamp(side * 0.03f, 10.0f, 40.0f);
    const float font = std::clamp(std::round(side * 0.032f), 16.0f, 42.0f);
    const float height = std::clamp(font * 2.1f, 36.0f, 90.0f);
    Gui::SetFontSize(font);
    // The developers' GUI has one face, so a header stands out by its size alone.
    const Gui::Style header{.fontSize = font + 2};
    AdController& ads = AdController::Instance();
    Gui::Window(
        {margin, margin, screen.x - 2 * margin, screen.y - 2 * margin}, "Ad Dashboard",
        [&] {
            Gui::Row(3, [&] {
                Gui::Label("Ad Dashboard", header);
                // The caption names the present state, not what a tap will do.
                if (Gui::Button(MiniHudVisible ? "MiniHUD: On" : "MiniHUD: Off", {220, height}))
                    MiniHudVisible = !MiniHudVisible;
                if (Gui::Button("Close", {140, height})) Visible = false;
            });
            if (Gui::Button(AdController::debugYESADS ? "debugYESADS: ON" : "debugYESADS: OFF", {360, height})) {
                AdController::debugYESADS = !AdController::debugYESADS;
            }
            Gui::Space(sectionGap);
            Gui::Label("Actions", header);
            // Builds one row for an ad kind: the left button makes the ordinary request, the right
            // one the forced request.
            const auto actions = [&](std::string_view kind, const std::function<void()>& show,
                                     const std::function<void()>& forceShow) {
                Gui::Row(3, [&] {
                    Gui::Label(kind);
                    if (Gui::Button("Show", {0, height})) {
                        // The window closes before the request is made, so it doesn't lie over
                        // whatever the request brings up. The outcome is still recorded, since the
                        // handlers don't depend on the window.
                        Visible = false;
                        show();
                    }
                    if (Gui::Button("ForceShow", {0, height})) {
                        Visible = false;
                        forceShow();
                    }
                });
            };
            actions(
                "RV", [&] { ads.ShowRewarded(rewardedProbePlacement); },
                [&] { ads.ForceShowRewarded(rewardedProbePlacement); });
            actions(
                "INT", [&] { ads.ShowInterstitial(interstitialProbePlacement, false); },
                [&] { ads.ForceShowInterstitial(interstitialProbePlacement); });
            // The ordinary button hides the banner even though it passes true. The forced one goes
            // straight to the coordinator, past the controller's own methods.
            actions(
                "Banner", [&] { ads.ShowBanner(true); }, [&] { ads.bannerCoordinator.ForceShowBanner(); });
            Gui::Space(sectionGap);
            Gui::Label("Last Shown / Status", header);
            Gui::Label(fmt::format("RV: {} ({} ago)", EnumName(lastRewardedResult), Ago(lastRewardedTime)));
            Gui::Label(fmt::format("INT: {} ({} ago)", EnumName(lastInterstitialResult), Ago(lastInterstitialTime)));
            Gui::Label(fmt::format("Banner: {} ({} ago)", lastBannerStatus, Ago(lastBannerTime)));
            Gui::Space(sectionGap);
            Gui::Label("Timing Policy", header);
            // The probe placement for rewarded videos is not the delayed one, so its time to wait
            // reads 0.0s.
            Gui::Label(fmt::format("RV time since: {} | RV time to: {}", Seconds(ads.PlayTimeSinceRewarded()),
                                   Seconds(ads.PlayTimeToRewarded(rewardedProbePlacement))));
            Gui::Label(fmt::format("INT time since: {} | INT time to: {}", Seconds(ads.PlayTimeSinceInterstitial()),
                                   Seconds(ads.PlayTimeToInterstitial(interstitialProbePlacement))));
            // This counts real seconds since the last banner change, unlike the two lines above,
            // which count play time.
            Gui::Label(fmt::format("Banner time since: {} | Banner time to: N/A", Ago(lastBannerTime)));
            Gui::Space(sectionGap);
            Gui::Label("Extra Diagnostics", header);
            Gui::Label(fmt::format("Configured: {} | IsShowingAd: {} | Internet: {}", Spelled(ads.IsConfigured()),
                                   Spelled(ads.IsShowingAd()), Spelled(ads.HasInternetConnection())));
            Gui::Label(fmt::format(" | BannerShown: {} | BannerLoaded: {} | BannerLoading: {}",
                                   Spelled(ads.BannerIsShown()), Spelled(ads.IsBannerLoaded()),
                                   Spelled(ads.IsBannerLoading())));
            Gui::Label(fmt::format("CurrentLevel: {} | LastRVPlacement: {}", ads.CurrentLevel(),
                                   EnumName(ads.LastRewardedPlacement())));
            Gui::Label(fmt::format("INT started: {} | RV started: {} | RV completed: {}", ads.GetIntStarted(),
                                   ads.GetRVStarted(), ads.GetRVCompleted()));
        },
        {.background = Color::black.WithAlpha(std::clamp(backgroundOpacity, 0.0f, 1.0f))});
}

void AdControllerDebugger::DrawMiniHud() {
    AdController& ads = AdController::Instance();
    const float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : fallbackDpi;
    // The indicator keeps a physical size within pixel limits. At 160 dpi, 7 mm gives 160 * 7 /
    // 25.4, about 44 pixels; at 400 dpi the result would be 110, so it is held at 64.
    const float k = std::clamp(dpi * indicatorMillimetres / 25.4f, 28.0f, 64.0f);
    const float gap = std::max(k * 0.28f, 6.0f);
    const float top = std::max(k * 0.25f, 8.0f);
    // The left edge is four times the top margin. With a size of 44 the margin is 11, so the first
    // square starts at 44 and the second at about 100.
    const float x1 = 4 * top;
    const float x2 = x1 + k + gap;
    // The states are refreshed once per interval, not on each pass. The sample time starts at -10,
    // so the first pass samples at once.
    if (Time::RealtimeSinceStartup() - lastSampleTime >= MiniHudSampleInterval) {
        lastSampleTime = Time::RealtimeSinceStartup();
        interstitialLoaded = ads.interstitialCoordinator.IsReady();
        rewardedLoaded = ads.rewardedCoordinator.IsVideoAvailable();
        const float interval = ads.GetInterstitialIntervalForDebug(interstitialProbePlacement);
        // The elapsed share of the interval. With an interval of 60 and 15 seconds left it is
        // 0.75. An overdue ad counts as 0 seconds left and gives 1, and a wait longer than the
        // interval, such as a session delay, gives 0 through the clamp.
        interstitialProgress =
            interval <= 0
                ? 1.0f
                : std::clamp(1.0f - std::max(ads.PlayTimeToInterstitial(interstitialProbePlacement), 0.0f) / interval,
                             0.0f, 1.0f);
    }
    const float labelSize = std::clamp(std::round(k * 0.28f), 10.0f, 18.0f);
    const auto indicator = [&](float x, bool loaded, std::string_view label) {
        Gui::Box({x, top, k, k}, "", {.background = Color::black.WithAlpha(0.7f)});
        const float inset = k * 0.12f;
        // The inset leaves a dark rim around the coloured square: green means loaded, red not
        // loaded.
        Gui::Box({x + inset, top + inset, k - 2 * inset, k - 2 * inset}, "",
                 {.background = loaded ? Color::Hex(0x20C040) : Color::Hex(0xD03030)});
        // The label's box is twice as wide as the square and starts half a square to its left, so
        // the centred text may run past both edges.
        Gui::Label({x - k / 2, top + k, 2 * k, labelSize + 6}, label,
                   {.fontSize = labelSize, .align = Vector2(0.5f, 0.0f)});
    };
    // The whole indicator is one button, so that a tap on it opens the window.
    if (Gui::Button({x1, top, x2 + k - x1, k}, "", {.background = Color::clear})) Visible = true;
    indicator(x1, interstitialLoaded, "INT");
    indicator(x2, rewardedLoaded, "RV");
    // Rounded to the nearest whole dot: 0.75 of twelve shows nine.
    const int dots = static_cast<int>(std::nearbyint(interstitialProgress * progressDots));
    const float dot = 0.9f * std::max(k * 0.15f, 1.0f);
    for (int i = 0; i < dots; ++i) {
        // Screen y grows downwards, so -90 degrees puts the first dot at the top and later ones
        // follow clockwise. The fourth, at 0 degrees, is on the right.
        const float angle = glm::radians(i * 30.0f - 90.0f);
        // The ring lies around the interstitial's square only, as the progress is that of the
        // interstitial.
        const Vector2 centre = Vector2(x1 + k / 2, top + k / 2) + 0.38f * k * Vector2(std::cos(angle), std::sin(angle));
        Gui::Box({centre.x - dot / 2, centre.y - dot / 2, dot, dot}, "", {.background = Color::white.WithAlpha(0.9f)});
    }
}

}  // namespace Telvane
