/*
 * Runs whole ad flows against a placeholder network whose behaviour each test chooses, from a
 * normal view to one that never closes. Requests go through AdController, which opens the overlay,
 * mutes the game and sends result events that the fixture collects in order. The tests expect
 * every flow to end in a known result and to give the game back. Later tests go beneath the
 * controller to the provider and the banner, then to the debug window and the fixed placement
 * numbers.
 */
#include "engine/core/Enum.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "services/OutsideServices.h"
#include "services/PublisherFixture.h"
#include "services/ads/AdController.h"
#include "services/ads/AdControllerDebugger.h"
#include "services/ads/AdControllerUI.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdViewInfo.h"
#include "services/ads/AdsMonitor.h"
#include "services/ads/PlaceholderAdSdk.h"
#include "services/ads/VerdelAdProvider.h"

namespace {

using namespace Telvane;
using enum AdResult;
using testing::ElementsAre;
using Behaviour = PlaceholderAdSdk::Behaviour;
using Notice = AdSdkNotice::Kind;

class AdFlowsTest : public PublisherFixture {
protected:
    AdFlowsTest() {
        ads.Init();
        Vessa::AdsMonitor::Init();
        // One handler serves both kinds of ad, so results holds their events in a single sequence
        // and the tests can compare the exact order.
        const auto hear = [this](const AdViewInfo& info) { results.push_back(info.result); };
        ads.InterstitialResultEvent.Add(*this, hear);
        ads.RewardedResultEvent.Add(*this, hear);
        ads.AdAudioEvent.Add(*this, [this](bool playing) { isMuted = playing; });
        AdController::RewardedAnomalyEvent.Add(*this, [this](const RewardedAnomaly& anomaly) {
            anomalies.push_back(anomaly.type + ' ' + anomaly.context);
        });
    }

    static AdControllerUI& Overlay() { return *Engine::Scene::FindComponent<AdControllerUI>(); }

    // Called after a flow has ended, whatever its result, since an overlay, mute or session status
    // left behind would block the game even after a failed ad.
    void ExpectBackInTheGame() const {
        EXPECT_FALSE(Overlay().IsOpen());
        EXPECT_FALSE(ads.IsShowingAd());
        EXPECT_FALSE(isMuted);
        EXPECT_EQ(SessionManager::Instance()->CurrentSessionStatus(), GameSessionStatus::Loading);
    }

    AdController& ads = AdController::Instance();
    // The base class has loaded the services by the time these references are bound. The cast
    // throws if the ad service is not the placeholder, so no test runs against another network.
    PlaceholderAdSdk& network = dynamic_cast<PlaceholderAdSdk&>(*Vessa::OutsideServices::Get().ads);
    std::vector<AdResult> results;
    std::vector<std::string> anomalies;
    bool isMuted = false;
};

struct Case {
    Behaviour behaviour;
    std::vector<AdResult> results;
};

TEST_F(AdFlowsTest, AnInterstitialEndsWhateverTheNetworkDoes) {
    for (const Case& test : {Case{Behaviour::Sound, {WillOpen, Opened, InterstitialFinished}},
                             Case{Behaviour::FailsToShow, {Failed}}, Case{Behaviour::NoFill, {Failed, Failed}},
                             Case{Behaviour::NeverCloses, {WillOpen, Opened, InterstitialFinished}}}) {
        SCOPED_TRACE(Engine::EnumName(test.behaviour));
        results.clear();
        network.behaviour = test.behaviour;
        ads.ForceShowInterstitial(AdPlacement::Int_Idle);
        // Checked before any time passes: the overlay must cover the game at once when an ad will
        // open, and must not flash up when the request fails.
        EXPECT_EQ(Overlay().IsOpen(), test.results.front() != Failed);
        // Long enough for the time-out that ends an interstitial which never closes. Cases that
        // end sooner must stay quiet for the rest of the time.
        RunSeconds(46.0f);
        EXPECT_EQ(results, test.results);
        ExpectBackInTheGame();
    }
    // The last case was already ended by its time-out. Only Sound and NeverCloses showed an ad, so
    // the count has to stay at 2 when the close arrives late.
    network.Report(Notice::Closed, AdUnit::Interstitial);
    EXPECT_EQ(Vessa::AdsMonitor::Instance()->Lifetime_INTs(), 2) << "a close after the time-out is no further view";
}

TEST_F(AdFlowsTest, ARewardedVideoHasOneFinalResultWhateverTheNetworkDoes) {
    for (const Case& test :
         {Case{Behaviour::Sound, {Opened, RewardedReceivedReward, RewardedClosed, RewardedFinished_GiveReward}},
          Case{Behaviour::FailsToShow, {Failed}}, Case{Behaviour::NoFill, {Failed}},
          Case{Behaviour::NeverCloses, {Opened, RewardedReceivedReward, RewardedFinished_GiveReward}},
          Case{Behaviour::ClosesWithoutReward, {Opened, RewardedClosed, RewardedFinished_NoReward}}}) {
        SCOPED_TRACE(Engine::EnumName(test.behaviour));
        results.clear();
        network.behaviour = test.behaviour;
        ads.ForceShowRewarded(AdPlacement::Revive);
        // The video that never closes has to be ended by the time-out within this span. Its reward
        // had arrived, so it still pays, just without a RewardedClosed.
        RunSeconds(64.0f);
        EXPECT_EQ(results, test.results);
        ExpectBackInTheGame();
    }
    // This reward comes after the last case has ended with no reward. It is noted as an anomaly,
    // together with that result, and pays nothing: the count stays at 2, from Sound and
    // NeverCloses. Another order of the cases would change the expected text.
    network.Report(Notice::Rewarded, AdUnit::RewardedVideo);
    EXPECT_THAT(anomalies, ElementsAre("late_reward RewardedFinished_NoReward"));
    EXPECT_EQ(ads.GetRVCompleted(), 2);
}

TEST_F(AdFlowsTest, ARefusedRequestLeavesThePlayingVideoAloneAndItsCompletionIsSaved) {
    ads.ForceShowRewarded(AdPlacement::Revive);
    ads.ShowRewarded(AdPlacement::skip_RV);
    ads.ShowInterstitial(AdPlacement::Int_Idle);
    // Each refused request reports its own Failed, while the overlay, the mute and the video under
    // way stay as they were.
    EXPECT_THAT(results, testing::Contains(Failed).Times(2));
    EXPECT_TRUE(Overlay().IsOpen() && isMuted && ads.IsShowingAd());
    RunSeconds(4.0f);
    EXPECT_EQ(results.back(), RewardedFinished_GiveReward);

    Restart();
    // The count must come from saved data, because the restarted controller has shown no video
    // itself.
    AdController::Instance().Init();
    EXPECT_EQ(AdController::Instance().GetRVCompleted(), 1);
}

TEST_F(AdFlowsTest, TheCloseButtonPaysOnceAfterARewardAndFailsBeforeOne) {
    network.behaviour = Behaviour::NeverCloses;
    // After 6 seconds the reward has arrived, so closing pays it; after 1 second it has not, and
    // closing fails. The network never closes by itself, so the button alone ends both views.
    for (const auto& [seconds, result] : {std::pair{6.0f, RewardedFinished_GiveReward}, {1.0f, Failed}}) {
        results.clear();
        ads.ForceShowRewarded(AdPlacement::Revive);
        RunSeconds(seconds);
        Overlay().OnButtonClose();
        RunSeconds(0.5f);
        EXPECT_THAT(results, testing::Contains(result).Times(1));
        ExpectBackInTheGame();
    }
    EXPECT_EQ(ads.GetRVCompleted(), 1);
}

TEST_F(AdFlowsTest, TheProviderReportsAFailedLoadOnlyForARequestStillWaiting) {
    VerdelAdProvider provider(network);
    provider.Initialize();
    // Initialising twice must not subscribe twice, or each notice would be heard double in the
    // list below.
    provider.Initialize();
    std::vector<std::string> heard;
    provider.RewardedVideoAdLoadFailed.Add(
        *this, [&](const AdProviderError& error) { heard.push_back(fmt::format("failed {}", error.code)); });
    provider.RewardedVideoAdClicked.Add(*this, [&](const AdProviderPlacement& placement, const AdProviderAdInfo&) {
        heard.push_back("clicked " + placement.placementName);
    });

    // No video has been shown yet, so this click is passed on with an empty placement name. The
    // one after ShowRewardedVideo carries "Revive".
    network.Report(Notice::Clicked, AdUnit::RewardedVideo);
    provider.LoadRewardedVideo();
    network.Report(Notice::Unavailable, AdUnit::RewardedVideo);
    network.behaviour = Behaviour::NoFill;
    provider.LoadRewardedVideo();
    // Two loads and two of these notices leave a single failure in the list, because a notice that
    // finds no request waiting is not passed on.
    network.Report(Notice::Unavailable, AdUnit::RewardedVideo);
    RunSeconds(1.0f);
    network.behaviour = Behaviour::Sound;
    provider.ShowRewardedVideo("Revive");
    network.Report(Notice::Clicked, AdUnit::RewardedVideo);
    EXPECT_THAT(heard, ElementsAre("clicked ", "failed 509", "clicked Revive"));
}

TEST_F(AdFlowsTest, TheBannerRetriesAFailedLoadAndStaysHiddenWhenItLoadsTooLate) {
    struct Permissive final : BannerFlowCallbacks {
    } host;
    VerdelAdProvider provider(network);
    provider.Initialize();
    // The controller's own coordinator works on the same network, so it is detached to leave the
    // banner to the one under test.
    ads.bannerCoordinator.Detach();
    BannerFlowCoordinator banner(host);
    banner.Attach(provider);

    network.behaviour = Behaviour::NoFill;
    banner.ForceShowBanner();
    RunSeconds(1.0f);
    EXPECT_FALSE(banner.IsBannerLoading() || banner.IsBannerLoaded());
    // The first load has failed by now. The network recovers before the retry, which has to come
    // by itself within the next 5.5 seconds and show the banner that was asked for.
    network.behaviour = Behaviour::Sound;
    RunSeconds(5.5f);
    EXPECT_TRUE(network.isBannerShown);

    banner.LoadBanner();
    // Hiding comes while the load is still under way. The banner may finish loading and be kept,
    // but it must not appear.
    banner.ShowBanner(false);
    RunSeconds(1.0f);
    EXPECT_TRUE(banner.IsBannerLoaded());
    EXPECT_FALSE(network.isBannerShown);
}

// The corner's indicators are 7 mm wide, so a screen of more dots per inch has larger ones, up to 64 pixels.
TEST_F(AdFlowsTest, TheDashboardsCornerIndicatorIsMeasuredInMillimetresAndATapOnItOpensTheWindow) {
    AdControllerDebugger::MiniHudVisible = true;
    // The point lies 180 pixels from the left, beyond the indicators at their small size but
    // within them at their largest. Two frames let the interface be drawn anew before it is asked.
    const auto coversRightOfTheSmallIndicators = [this] {
        RunFrames(2);
        return Engine::Gui::Covers({180.0f, static_cast<float>(Engine::Screen::Height()) - 40.0f});
    };
    EXPECT_FALSE(coversRightOfTheSmallIndicators()) << "160 dpi where the screen does not say";
    // At 160 dpi, 7 mm are 7 / 25.4 * 160, about 44 pixels. At 320 dpi they would be 88, so the
    // limit of 64 applies.
    Engine::Screen::SetDpi(320.0f);
    EXPECT_TRUE(coversRightOfTheSmallIndicators());

    Engine::Input::Feed::FingerDown(0, {180.0f, static_cast<float>(Engine::Screen::Height()) - 40.0f});
    // The press has to last some frames before the release, so that the interface sees both halves
    // of the tap.
    RunFrames(2);
    Engine::Input::Feed::FingerUp(0);
    RunFrames(2);
    EXPECT_TRUE(AdControllerDebugger::Visible);
    EXPECT_TRUE(Engine::Gui::FindButton("ForceShow")) << "its action buttons read as the window's rows name them";
    // These switches are static and the screen's density is global, so they are put back for the
    // tests that follow. A density of 0 means the screen does not say.
    AdControllerDebugger::Visible = AdControllerDebugger::MiniHudVisible = false;
    Engine::Screen::SetDpi(0.0f);
}

// The placements' names go to the provider and to analytics, and their numbers are kept in the ad store: neither may
// shift when a placement is added.
TEST(AdVocabularyTest, PlacementsKeepTheirNumbersAndNamesAndReadBackByName) {
    const struct {
        AdPlacement placement;
        int value;
        std::string_view name;
    } cases[] = {
        {AdPlacement::None, 0, "None"},
        {AdPlacement::store_shope_RV, 7, "store_shope_RV"},
        {AdPlacement::Revive, 19, "Revive"},
        {AdPlacement::Int_Idle, 39, "Int_Idle"},
        {AdPlacement::CloverContinue, 56, "CloverContinue"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(static_cast<int>(test.placement), test.value) << test.name;
        EXPECT_EQ(Engine::EnumName(test.placement), test.name);
        EXPECT_EQ(Engine::ParseEnum<AdPlacement>(test.name), test.placement);
    }
    // With 57 values and the highest checked number at 56, a new placement changes this count and
    // belongs at the end.
    EXPECT_EQ(Engine::EnumValues<AdPlacement>().size(), 57u);
    // Names are matched to the letter, so a spelling that differs from store_shope_RV finds
    // nothing, and renaming the placement would cut off whatever uses its present name.
    EXPECT_EQ(Engine::ParseEnum<AdPlacement>("store_shop_RV"), std::nullopt);
    EXPECT_EQ(static_cast<int>(AdResult::RewardedFinished_GiveReward), 10);
    EXPECT_EQ(static_cast<int>(AdFailReason::CurrentlyShowingAd), 7);
    EXPECT_EQ(static_cast<int>(AdType::Rewarded), 2);
}

}  // namespace
