/*
 * Fills a boost offer and passes its two buttons to the owner's actions. SetDetails turns on the
 * picture and sets colour, name and time, while Show starts the delay before the way back appears.
 * Hide turns the picture off and Show does not turn it on again, so each new showing needs its own
 * SetDetails.
 */
#include "flow/run/ScreenLivesBoostOffer.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "flow/run/ScreenNoSpheresStep2ES.h"
#include "foundation/game/GameConfig.h"
#include "foundation/math/ColorUtils.h"
#include "ui/buttons/UIButton.h"
#include "ui/rewards/UILifeBoostRenderer.h"

using Vessa::LivesRewardType;

REGISTER_COMPONENT(ScreenLivesBoostOffer);

namespace {

constexpr int secondsInMinute = 60;

}  // namespace

Color ScreenLivesBoostOffer::GetBgColor(int rewardType) {
    switch (static_cast<LivesRewardType>(rewardType)) {
        case LivesRewardType::BoostSpeed: return TelvaneX::ColorUtils::FromHex("FF9F2E");
        case LivesRewardType::Boost2X: return TelvaneX::ColorUtils::FromHex("2FBF4F");
        case LivesRewardType::BoostMax: return TelvaneX::ColorUtils::FromHex("2F8CF0");
        case LivesRewardType::BoostInfinite: return TelvaneX::ColorUtils::FromHex("7A52F5");
        default: return {0.5f, 0.5f, 0.5f, 1.0f};
    }
}

std::string ScreenLivesBoostOffer::GetTitle(int rewardType) {
    return Vessa::ScreenNoSpheresStep2ES::GetTitle(static_cast<LivesRewardType>(rewardType));
}

std::string ScreenLivesBoostOffer::DurationText(int secondsDuration) {
    const int seconds = std::max(secondsDuration, 0);
    // Minutes wrap at 60: 90 seconds give "1:30", and 3725 seconds, an hour and 2:05, give "2:05".
    // Negative input is raised to 0 and gives "0:00".
    return fmt::format("{}:{:02}", seconds / secondsInMinute % secondsInMinute, seconds % secondsInMinute);
}

void ScreenLivesBoostOffer::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonClaim", buttonClaim)("buttonBack", buttonBack)("lifeBoostRenderer", lifeBoostRenderer);
    fields("imageBg", imageBg)("labelTitle", labelTitle)("labelDetails", labelDetails);
}

void ScreenLivesBoostOffer::Init() {
    buttonClaim->AddListener(*this, &ScreenLivesBoostOffer::OnButtonClaim);
    buttonBack->AddListener(*this, &ScreenLivesBoostOffer::OnButtonBack);
    UIWindow::Init();
}

void ScreenLivesBoostOffer::Show(bool instant) {
    UIWindow::Show(instant);
    buttonBack->Hide(true);
    // Showing the window again restarts the wait, so an older timer cannot bring the button back
    // early.
    tweenShowBack.Kill();
    tweenShowBack = Engine::DelayedCall(*this, Vessa::GameConfig::NOTHANKSDELAY, [this] { ShowButtonBack(); });
}

void ScreenLivesBoostOffer::Hide(bool instant) {
    // Stops the waiting call, which would otherwise show the back button after the window has been
    // hidden.
    tweenShowBack.Kill();
    lifeBoostRenderer->SetActive(false, LivesRewardType::none);
    UIWindow::Hide(instant);
}

void ScreenLivesBoostOffer::SetActions(Engine::Action<> onClaim, Engine::Action<> onBack) {
    OnClaim = std::move(onClaim);
    OnBack = std::move(onBack);
}

void ScreenLivesBoostOffer::SetDetails(int rewardType, int secondsDuration) {
    lifeBoostRenderer->SetActive(true, static_cast<LivesRewardType>(rewardType));
    // The type arrives as a plain number, and one that matches no boost gets the grey background.
    imageBg->color = GetBgColor(rewardType);
    labelTitle->SetText(GetTitle(rewardType));
    labelDetails->SetText(DurationText(secondsDuration));
}

void ScreenLivesBoostOffer::ShowButtonBack() {
    buttonBack->Show(false);
}

void ScreenLivesBoostOffer::OnButtonClaim() {
    // The window does not close itself on a press; that is left to the owner's action.
    if (OnClaim) OnClaim();
}

void ScreenLivesBoostOffer::OnButtonBack() {
    if (OnBack) OnBack();
}
