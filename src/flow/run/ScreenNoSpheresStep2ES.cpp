/*
 * Presents a timed boost under a built-up title, with a slider for the ball's place along the
 * level. Show sets the buttons and a first picture, then the owner fills in the offer through
 * SetRewardDetails and the progress through SetDetails and ResetProgressAni. Only ResetProgressAni
 * reads the percentage that SetDetails stores, so SetDetails has to come first. Button presses are
 * passed on to the callbacks kept by SetActions.
 */
#include "flow/run/ScreenNoSpheresStep2ES.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/DateTime.h"
#include "ui/buttons/UIButton.h"
#include "ui/rewards/UILifeBoostRenderer.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoSpheresStep2ES);

std::string ScreenNoSpheresStep2ES::GetTitle(LivesRewardType rewardType) {
    switch (rewardType) {
        case LivesRewardType::BoostSpeed: return "TURBO TIMER";
        case LivesRewardType::Boost2X: return "DOUBLE BALLS";
        case LivesRewardType::BoostMax: return "10 MAX BALLS";
        case LivesRewardType::BoostInfinite: return "INFINITE BALLS";
        // Also the case for LivesRewardType::none, which has no name to show.
        default: return "";
    }
}

// Joins a lead text and the duration's minute and second parts, leaving out a part that is zero:
// Boost2X for 45 seconds gives "DOUBLE BALLS 45 SEC", and BoostMax for 120 seconds gives "10 MAX
// BALLS 2 MIN".
std::string ScreenNoSpheresStep2ES::RewardTitle(LivesRewardType rewardType, int secondsDuration) {
    const Engine::TimeSpan span = Engine::TimeSpan::FromSeconds(secondsDuration);
    std::string title =
        rewardType == LivesRewardType::BoostInfinite ? std::string("GET INFINITE BALLS FOR") : GetTitle(rewardType);
    if (span.Minutes() >= 1) title += fmt::format(" {} MIN", span.Minutes());
    if (span.Seconds() >= 1) title += fmt::format(" {} SEC", span.Seconds());
    return title;
}

void ScreenNoSpheresStep2ES::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("lifeBoostRenderer", lifeBoostRenderer)("lifeBoostPosition", lifeBoostPosition);
    fields("progressContainer", progressContainer)("progressSlider", progressSlider);
    fields("labelTitle", labelTitle)("labelDetails", labelDetails)("buttonClaim", buttonClaim);
    fields("buttonContinue", buttonContinue)("buttonResumeGame", buttonResumeGame);
}

void ScreenNoSpheresStep2ES::Init() {
    buttonClaim->AddListener(*this, &ScreenNoSpheresStep2ES::OnButtonClaim);
    buttonContinue->AddListener(*this, &ScreenNoSpheresStep2ES::OnButtonContinue);
    buttonResumeGame->AddListener(*this, &ScreenNoSpheresStep2ES::OnButtonResumeGame);
    UIWindow::Init();
}

void ScreenNoSpheresStep2ES::Show(bool instant) {
    UIWindow::Show(instant);
    buttonContinue->Show(true);
    buttonResumeGame->Hide(true);
    // A first picture until SetRewardDetails names the real one. SetRewardDetails therefore
    // belongs after Show, which would otherwise put the infinite boost back over it.
    lifeBoostRenderer->ShowLifeBoost(LivesRewardType::BoostInfinite);
}

void ScreenNoSpheresStep2ES::Hide(bool instant) {
    tweenShowContinue.Kill();
    aniProgress.Kill();
    lifeBoostRenderer->ShowLifeBoost(LivesRewardType::none);
    UIWindow::Hide(instant);
}

void ScreenNoSpheresStep2ES::SetActions(Engine::Action<> claim, Engine::Action<> cont, Engine::Action<> resumeGame) {
    onClaim = std::move(claim);
    onContinue = std::move(cont);
    onResumeGame = std::move(resumeGame);
}

void ScreenNoSpheresStep2ES::SetDetails(int percent, int /*levelID*/, std::string_view /*sphereSprite*/) {
    levelPercent = percent;
}

void ScreenNoSpheresStep2ES::SetSlider(float value) {
    progressSlider->SetValue(value, false);
}

// The clamp keeps the tilt between upright and greatestIncline: 0.5 gives 6 degrees, 2 still gives
// 12, and a negative value gives 0.
void ScreenNoSpheresStep2ES::SetProgressIncline(float value) {
    progressContainer->GetTransform().SetRotation(
        Math::Euler(0.0f, 0.0f, std::clamp(value, 0.0f, 1.0f) * greatestIncline));
}

void ScreenNoSpheresStep2ES::ResetProgressAni() {
    // A bar that never stands quite empty, so that the ball on it is always seen.
    constexpr float least = 0.1f;
    // The percentage is squeezed into the range from 0.1 to 1, so 0 percent gives 0.1, 50 percent
    // gives 0.5 * 0.9 + 0.1 = 0.55, and 100 percent gives a full bar.
    SetSlider(static_cast<float>(levelPercent) / 100.0f * (1.0f - least) + least);
    progressContainer->GetTransform().SetRotation(Math::identity);
}

void ScreenNoSpheresStep2ES::SetRewardDetails(LivesRewardType rewardType, int secondsDuration) {
    lifeBoostRenderer->ShowLifeBoost(rewardType);
    // The picture stands where the template marks its place. It is drawn in the dialog's own canvas, so the marked
    // place's position is already its point on the screen, with no camera to project through.
    Engine::Transform& picture = lifeBoostRenderer->GetTransform();
    picture.SetPosition(lifeBoostPosition->GetTransform().Position());
    // Set to a fixed value and not multiplied onto the current scale, so repeated calls do not
    // make the picture grow.
    picture.SetLocalScale(boostScale);
    labelTitle->SetText(RewardTitle(rewardType, secondsDuration));
}

void ScreenNoSpheresStep2ES::ShowButtonContinue() {
    buttonContinue->Show(false);
}

void ScreenNoSpheresStep2ES::HideButtonContinue() {
    tweenShowContinue.Kill();
    buttonContinue->Hide(false);
}

void ScreenNoSpheresStep2ES::ShowButtonResumeGame() {
    buttonResumeGame->Show(false);
}

void ScreenNoSpheresStep2ES::OnButtonClaim() {
    if (onClaim) onClaim();
}

void ScreenNoSpheresStep2ES::OnButtonContinue() {
    if (onContinue) onContinue();
}

void ScreenNoSpheresStep2ES::OnButtonResumeGame() {
    if (onResumeGame) onResumeGame();
}

}  // namespace Vessa
