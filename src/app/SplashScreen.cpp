/*
 * Shows the splash picture and the loading bar, driven by two routines and one event. Awake
 * empties the bar and listens for progress, Start begins FadeIn, and each progress value goes to
 * SetLoading. The first value above 1 starts FinishLoading, which ends by destroying the
 * component's own object.
 */
#include "app/SplashScreen.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "flow/loading/StateLoading.h"

namespace Vessa {

REGISTER_COMPONENT(SplashScreen);

namespace {

constexpr int settleFrames = 3;
constexpr float fadeInStep = 0.25f;  // of alpha, a frame
/// The full bar stays a moment before everything goes.
constexpr int lingerFrames = 20;
constexpr float fadeOutSpeed = 3.0f;  // alpha a second

}  // namespace

void SplashScreen::Describe(Engine::Fields& fields) {
    fields("loadCamera", loadCamera)("splashGreyLeft", splashGreyLeft)("splashGreyRight", splashGreyRight);
    fields("splash", splash)("loading", loading)("loadingBG", loadingBG);
}

void SplashScreen::Awake() {
    splashGreyLeft->color.a = 0.0f;
    splashGreyRight->color.a = 0.0f;
    SetLoading(0.0f);
    StateLoading::OnLoadProgressUpdate.Add(*this, &SplashScreen::SetLoading);
}

void SplashScreen::Start() {
    StartRoutine(FadeIn());
}

void SplashScreen::OnDestroy() {
    StateLoading::OnLoadProgressUpdate.Remove(*this, &SplashScreen::SetLoading);
}

void SplashScreen::SetLoading(float value) {
    if (value > 1.0f) {
        // The exchange returns the old flag, so repeated values above 1 start a single fade.
        // Exactly 1 still draws the full bar.
        if (!std::exchange(finishLoadingStarted, true)) StartRoutine(FinishLoading());
        return;
    }
    // The bar grows from the left end of its background.
    const float width = loadingBG->Width();
    const float start = width / -2.0f;
    const float share = std::max(value, 0.0f);
    // The bar's centre moves as it widens: with a width of 400 and a share of 0.25 it lies at -150
    // and the bar is 100 wide, which keeps the left end at -200.
    loading->SetAnchoredPosition({start + share * (0.0f - start), loadingBG->AnchoredPosition().y});
    loading->SetSize({width * share, loadingBG->Height()});
}

void SplashScreen::ApplyAlpha(float alpha) {
    for (const auto& image : {splash, splashGreyLeft, splashGreyRight}) image->color.a = alpha;
    if (const auto group = splash->GetComponent<Engine::CanvasGroup>()) group->alpha = alpha;
}

Engine::Routine SplashScreen::FadeIn() {
    co_await Engine::Frames(settleFrames);
    splashSprite = Engine::Assets::Load<Engine::Sprite>(picturePath);
    splash->sprite = splashSprite;
    float alpha = fadeInStep;
    ApplyAlpha(alpha);
    while (alpha < 1.0f) {
        co_await Engine::NextFrame();
        alpha = std::min(alpha + fadeInStep, 1.0f);
        ApplyAlpha(alpha);
    }
}

Engine::Routine SplashScreen::FinishLoading() {
    co_await Engine::Frames(lingerFrames);
    loading->Object().SetActive(false);
    loadingBG->Object().SetActive(false);
    // At 3 a second the fade takes about a third of a second at any usual frame rate. The loop
    // ends without drawing zero, hence the call after it.
    for (float alpha = 1.0f; alpha > 0.0f; alpha -= Engine::Time::DeltaTime() * fadeOutSpeed) {
        ApplyAlpha(alpha);
        co_await Engine::NextFrame();
    }
    ApplyAlpha(0.0f);
    co_await Engine::NextFrame();
    splash->sprite = nullptr;
    Engine::Destroy(splash->Object());
    co_await Engine::NextFrame();
    // The image has given up the sprite above; this drops the component's own hold before
    // UnloadUnused looks for assets to free.
    splashSprite = nullptr;
    StateLoading::OnLoadProgressUpdate.Remove(*this, &SplashScreen::SetLoading);
    Engine::Destroy(Object());
    Engine::Assets::UnloadUnused();
}

}  // namespace Vessa
