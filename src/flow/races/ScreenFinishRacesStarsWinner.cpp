/*
 * Fills and shows the podium window at the end of a week. SetDetails writes the names, balls and
 * rewards it is given, and OnButtonContinue hands control back through the callback from
 * SetActions. The window computes and pays nothing itself. Missing widgets are skipped.
 */
#include "flow/races/ScreenFinishRacesStarsWinner.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/SceneObject.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenFinishRacesStarsWinner);

namespace {

// Vertical offsets of the rewards container; y grows upwards, so the rewards sit 32 units lower
// when a ring is won.
constexpr float rewardsWithRing = -16.0f;
constexpr float rewardsWithoutRing = 16.0f;

}  // namespace

void ScreenFinishRacesStarsWinner::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonContinue", buttonContinue)("buttonContinueLabel", buttonContinueLabel);
    fields("rewardSphere", rewardSphere)("rewardSphereCollect", rewardSphereCollect);
    fields("podium1Name", podiumNames[0])("podium2Name", podiumNames[1])("podium3Name", podiumNames[2]);
    fields("podium1Ball", podiumBalls[0])("podium2Ball", podiumBalls[1])("podium3Ball", podiumBalls[2]);
    fields("rewardsContainer", rewardsContainer)("rewardCoinsLabel", rewardCoinsLabel);
    fields("rewardTicketsLabel", rewardTicketsLabel)("rewardRVTicketsLabel", rewardRVTicketsLabel);
}

void ScreenFinishRacesStarsWinner::Init() {
    UIWindow::Init();
    if (buttonContinue) buttonContinue->SetAction({*this, &ScreenFinishRacesStarsWinner::OnButtonContinue});
}

void ScreenFinishRacesStarsWinner::Show(bool instant) {
    UIWindow::Show(instant);
    // The 3D balls stand in their place.
    if (rewardSphere) rewardSphere->Object().SetActive(false);
    if (rewardSphereCollect) rewardSphereCollect->Object().SetActive(false);
}

// Can be called again for another podium, as each label is overwritten. earnedRings affects
// nothing here but the position of the rewards.
void ScreenFinishRacesStarsWinner::SetDetails(const std::vector<std::string>& playersNames,
                                              const std::vector<Engine::Asset<Engine::Sprite>>& playersSpheres,
                                              int earnedCoins, int earnedTickets, int earnedRVTickets,
                                              bool earnedRings) {
    if (rewardCoinsLabel) rewardCoinsLabel->SetText(std::to_string(earnedCoins));
    if (rewardTicketsLabel) rewardTicketsLabel->SetText(std::to_string(earnedTickets));
    if (rewardRVTicketsLabel) rewardRVTicketsLabel->SetText(std::to_string(earnedRVTickets));
    if (rewardsContainer)
        rewardsContainer->SetAnchoredPosition({0.0f, earnedRings ? rewardsWithRing : rewardsWithoutRing});
    // Entry 0 goes to podium1. Lists shorter than three leave the remaining places as they were,
    // and further entries are ignored.
    for (std::size_t i = 0; i < podiumNames.size(); ++i) {
        if (podiumNames[i] && i < playersNames.size()) podiumNames[i]->SetText(playersNames[i]);
        if (podiumBalls[i] && i < playersSpheres.size()) podiumBalls[i]->sprite = playersSpheres[i];
    }
    // Comes after the texts are set, since their lengths decide the layout.
    if (rewardCoinsLabel) {
        if (Engine::Transform* parent = rewardCoinsLabel->GetTransform().Parent())
            Engine::Layout::RebuildAll(parent->Object());
    }
}

void ScreenFinishRacesStarsWinner::OnButtonContinue() {
    // The member is emptied before the call, not after it, so a continuation that calls SetActions
    // keeps the new callback it has just set.
    if (Engine::Action<> onContinue = std::exchange(OnContinue, {})) onContinue();
}

}  // namespace Vessa
