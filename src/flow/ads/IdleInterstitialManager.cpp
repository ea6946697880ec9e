/*
 * Runs a ten-second idle count that touches and interstitials interrupt. SetActive switches the
 * watching on or off and names the screen; while it is on, Update stops the count on a press and
 * starts it afresh on release. An interstitial likewise stops it on opening and restarts it on
 * closing. SetSharedData must come before SetActive, as without the shared data watching can't
 * begin.
 */
#include "flow/ads/IdleInterstitialManager.h"

#include "engine/input/Input.h"
#include "flow/hub/SharedData.h"
#include "foundation/time/GameTimer.h"
#include "progress/economy/Economy.h"
#include "services/ads/AdController.h"

namespace Vessa {
namespace {

using namespace Engine;
using Telvane::AdController;

constexpr int lastUnwatchedLevel = 10;

bool IsFirstTouchIn(TouchPhase phase) {
    return !Input::Touches().empty() && Input::Touches().front().phase == phase;
}

}  // namespace

IdleInterstitialManager& IdleInterstitialManager::Instance() {
    static Ref<IdleInterstitialManager> instance;
    // The reference is tested on each call, so an empty one leads to a new timer object with this
    // component on it.
    if (!instance) {
        const auto timer = TelvaneX::GameTimer::Create("IdleInterstitialManager");
        timer->useUnscaledTime = true;
        instance = timer->Object().AddComponent<IdleInterstitialManager>();
        instance->timer = timer;
    }
    return *instance;
}

void IdleInterstitialManager::SetSharedData(SharedData& shared) {
    Instance().shared = shared;
}

void IdleInterstitialManager::SetActive(bool state, Source source) {
    Instance().Activate(state, source);
}

void IdleInterstitialManager::Activate(bool state, Source newSource) {
    // With the limit at 10, a player whose last unlocked level is 10 is not watched, and one at 11
    // is.
    isActive = state && shared && shared->economy->GetLastUnlockedLevel() > lastUnwatchedLevel;
    if (state && !isActive) return;
    source = newSource;
    auto& results = AdController::Instance().InterstitialResultEvent;
    // Removing the old handler first keeps repeated activations from adding a second one, which
    // would handle each result twice.
    results.RemoveAll(*this);
    if (!isActive) return StopCount();
    results.Add(*this, &IdleInterstitialManager::OnInterstitialResult);
    StartCount();
}

void IdleInterstitialManager::Update() {
    if (!isActive) return;
    // Press is checked before release: a tap that begins and ends within one frame leaves the
    // count running from zero.
    if (Input::GetMouseButtonDown(MouseButton::Left) || IsFirstTouchIn(TouchPhase::Began)) StopCount();
    if (Input::GetMouseButtonUp(MouseButton::Left) || IsFirstTouchIn(TouchPhase::Ended)) StartCount();
}

void IdleInterstitialManager::OnInterstitialResult(const Telvane::AdViewInfo& info) {
    if (AdController::InterstitialAdResultClosed(info.result)) StartCount();
    if (info.result == Telvane::AdResult::Opened) StopCount();
}

void IdleInterstitialManager::StartCount() {
    timer->RestartTimer();
    // Running out ends the count but leaves isActive set, so the next release starts another.
    timer->SetAlert(idleSeconds, {*this, [this](float) { StopCount(); }});
    timerRunning = true;
}

void IdleInterstitialManager::StopCount() {
    timer->ResetTimer();
    timerRunning = false;
}

}  // namespace Vessa
