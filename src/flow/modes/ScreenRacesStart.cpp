/*
 * Brings in the opponents' pictures one after another over a randomly drawn time, then gives the
 * owner its cue. Init gathers the pictures, so SetDetails has an effect only after it. Show hides
 * them, draws the times and starts a sequence that feeds ShowUpTo with the eased progress. The
 * actions are called without a test, so SetActions belongs before Show.
 */
#include "flow/modes/ScreenRacesStart.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "flow/run/LoadingDotsText.h"
#include "ui/displays/SphereSprites.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenRacesStart);

void ScreenRacesStart::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("userBall", userBall)("opponentsStatusLabel", opponentsStatusLabel);
    fields("opponentsStatusDots", opponentsStatusDots)("opponentsList", opponentsList);
}

void ScreenRacesStart::Init() {
    UIWindow::Init();
    // Keeps a repeated Init from listing the same pictures twice.
    oppsBalls.clear();
    if (!opponentsList) return;
    const Engine::Transform& list = opponentsList->GetTransform();
    // Each child of the list is a slot that holds its picture.
    for (int i = 0; i < list.ChildCount(); ++i) {
        const Engine::Transform& slot = list.Child(i);
        // Slots without a picture are passed over, so index i means the i-th picture found and not
        // always the i-th slot.
        if (slot.ChildCount() == 0) continue;
        if (const auto picture = slot.Child(0).Object().GetComponent<Engine::Image>()) oppsBalls.push_back(picture);
    }
    oppsReady.assign(oppsBalls.size(), false);
}

void ScreenRacesStart::SetDetails(const std::vector<std::string>& /*opponentsNames*/,
                                  const std::vector<VessaSphereModels>& spheres) {
    // Stops at the shorter list: with five pictures and three models, the last two pictures keep
    // their sprites.
    for (std::size_t i = 0; i < oppsBalls.size() && i < spheres.size(); ++i)
        oppsBalls[i]->sprite = SphereSprites::GetSprite(spheres[i]);
}

void ScreenRacesStart::SetPlayerSphere(VessaSphereModels sphere) {
    if (userBall) userBall->sprite = SphereSprites::GetSprite(sphere);
}

void ScreenRacesStart::SetActions(Engine::Action<> finished, Engine::Action<int> opponentReady) {
    onFinished = std::move(finished);
    onOpponentReady = std::move(opponentReady);
}

void ScreenRacesStart::Show(bool instant) {
    UIWindow::Show(instant);
    SetStatus("LOADING OPPONENTS", true);
    for (const auto& picture : oppsBalls) picture->Object().SetActive(false);
    oppsReady.assign(oppsBalls.size(), false);
    RebuildLayouts();
    screenLoadingDuration = Engine::Random::Range(loadingMin, loadingMax);
    // An empty list would divide by zero. Four pictures in 3 s come 0.75 s apart.
    opponentShowInterval = oppsBalls.empty() ? 0.0f : screenLoadingDuration / static_cast<float>(oppsBalls.size());
    showSequence.Start(*this)
        .Wait(Engine::Random::Range(leadInMin, leadInMax))
        .Progress(screenLoadingDuration, Engine::Ease::InSine, [this](float value) { ShowUpTo(value); })
        .Call([this] {
            SetStatus("OPPONENTS READY", false);
            RebuildLayouts();
        })
        .Wait(readyHold)
        .Call([this] { onFinished(); });
}

// Picture i is due at i intervals, so the first comes at value 0. With four pictures in 3 s, a
// value of 0.5 stands for 1.5 s and has brought in pictures 0, 1 and 2. A large step in the value
// brings in several at once, in order.
void ScreenRacesStart::ShowUpTo(float value) {
    for (std::size_t i = 0; i < oppsBalls.size(); ++i) {
        if (oppsReady[i] || screenLoadingDuration * value < opponentShowInterval * static_cast<float>(i)) continue;
        oppsBalls[i]->Object().SetActive(true);
        // Set before the owner is told, so that a nested call would not announce the same picture
        // again.
        oppsReady[i] = true;
        onOpponentReady(static_cast<int>(i));
    }
}

int ScreenRacesStart::ReadyCount() const {
    return static_cast<int>(std::ranges::count(oppsReady, true));
}

// The pictures stay as they are, and the owner gets no cue until another Show runs to its end.
void ScreenRacesStart::StopShowSequence() {
    showSequence.Kill();
}

void ScreenRacesStart::OnDisable() {
    UIWindow::OnDisable();
    // A screen that has gone calls nothing more.
    showSequence.Kill();
}

void ScreenRacesStart::SetStatus(std::string_view status, bool loading) {
    if (opponentsStatusLabel) opponentsStatusLabel->text = std::string(status);
    if (opponentsStatusDots) opponentsStatusDots->Object().SetActive(loading);
}

void ScreenRacesStart::RebuildLayouts() {
    // Starts at the label's parent, because a new text can change the room left for whatever
    // shares it.
    if (opponentsStatusLabel) Engine::Layout::RebuildAll(opponentsStatusLabel->GetTransform().Parent()->Object());
    if (opponentsList) Engine::Layout::RebuildAll(opponentsList->Object());
}

}  // namespace Vessa
