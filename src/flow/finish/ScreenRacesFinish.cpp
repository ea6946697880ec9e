#include "flow/finish/ScreenRacesFinish.h"

#include <algorithm>
#include <array>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/core/Format.h"
#include "engine/scene/SceneObject.h"
#include "progress/economy/EconomySettings.h"
#include "ui/buttons/UIButton.h"
#include "ui/displays/SphereSprites.h"

namespace Vessa {

namespace {

constexpr std::array<std::string_view, 4> suffixes{"st", "nd", "rd", "th"};
constexpr float doubledPop = 0.1f;  // of the doubled amounts' scale at the pop's start
constexpr float claimPop = 0.45f;   // of the claim's label

}  // namespace

REGISTER_COMPONENT(ScreenRacesFinish);

std::string ScreenRacesFinish::PlaceText(int place) {
    const std::string_view sufix = suffixes[static_cast<std::size_t>(std::clamp(place, 1, 4) - 1)];
    return fmt::format("<size=30>{}</size>{} PLACE", place, sufix);
}

void ScreenRacesFinish::Describe(Engine::Fields& fields) {
    UIWindow::Describe(fields);
    fields("buttonClaim", buttonClaim)("buttonClaimLabel", buttonClaimLabel)("buttonExit", buttonExit);
    fields("buttonExitLabel", buttonExitLabel)("playerPlaceLabel", playerPlaceLabel);
    fields("playerMarker0", playerMarker0)("playerMarker1", playerMarker1)("opponentsList", opponentsList);
    fields("opponentsBalls", opponentsBalls)("spacer0", spacer0)("spacer1", spacer1);
    fields("rewards1XContainer", rewards1XContainer)("rewards1XStarsLabel", rewards1XStarsLabel);
    fields("rewards1XTicketsLabel", rewards1XTicketsLabel)("rewards2XContainer", rewards2XContainer);
    fields("rewards2XStarsLabel", rewards2XStarsLabel)("rewards2XTicketsLabel", rewards2XTicketsLabel);
}

void ScreenRacesFinish::Init() {
    UIWindow::Init();
    buttonClaim->AddListener(*this, [this] { onClaim(); });
    buttonExit->AddListener(*this, [this] { onExit(); });
}

void ScreenRacesFinish::SetActions(Engine::Action<> claim, Engine::Action<> exit) {
    onClaim = std::move(claim);
    onExit = std::move(exit);
}

void ScreenRacesFinish::Show(bool instant) {
    UIWindow::Show(instant);
    const auto popped = [this](float value) {
        const float left = std::clamp(value, 0.0f, 1.0f);
        rewards2XContainer->GetTransform().SetLocalScale(1.0f + doubledPop * left);
        buttonClaimLabel->GetTransform().SetLocalScale(1.0f + claimPop * left);
    };
    showAni.Start(*this)
        .Call([this] { Show1X(); })
        .Wait(singleHold)
        .Call([this] { Show2X(); })
        .Value(1.0f, 0.0f, pop, Engine::Ease::OutQuad, popped)
        .Call([this] { Show2X(); })
        .Wait(doubledHold)
        .Call([this] { Show1X(); })
        .Loop();
}

void ScreenRacesFinish::Show1X() {
    rewards1XContainer->Object().SetActive(true);
    rewards2XContainer->Object().SetActive(false);
    buttonClaimLabel->GetTransform().SetLocalScale(1.0f);
}

void ScreenRacesFinish::Show2X() {
    rewards1XContainer->Object().SetActive(false);
    rewards2XContainer->Object().SetActive(true);
    rewards2XContainer->GetTransform().SetLocalScale(1.0f);
    buttonClaimLabel->GetTransform().SetLocalScale(1.0f);
}

bool ScreenRacesFinish::ShowsDoubled() const {
    return rewards2XContainer->Object().IsActiveSelf();
}

void ScreenRacesFinish::SetDetails(const std::vector<std::string>& /*playersNames*/,
                                   const std::vector<VessaSphereModels>& playersSpheres, int playerIndex,
                                   int /*earnedCoins*/, int earnedTickets, int earnedMultiplier,
                                   const std::vector<int>& /*racesRewardsCoins*/) {
    playerPlace = playerIndex + 1;
    for (std::size_t i = 0; i < playersSpheres.size() && i < opponentsBalls.size(); ++i)
        opponentsBalls[i]->sprite = SphereSprites::GetSprite(playersSpheres[i]);
    SetPlayerDetails();
    const int stars = EconomySettings::GetRacesRewardStars(playerPlace);
    rewards1XStarsLabel->SetText(std::to_string(stars));
    rewards1XTicketsLabel->SetText(std::to_string(earnedTickets));
    rewards2XStarsLabel->SetText(std::to_string(earnedMultiplier * stars));
    rewards2XTicketsLabel->SetText(std::to_string(earnedMultiplier * earnedTickets));
    Show1X();
}

void ScreenRacesFinish::SetPlayerDetails() {
    playerPlaceLabel->SetText(PlaceText(playerPlace));
    for (std::size_t i = 0; i < opponentsBalls.size(); ++i) {
        const float size = static_cast<int>(i) == playerPlace - 1 ? playerPictureSize : otherPictureSize;
        opponentsBalls[i]->GetComponent<Engine::RectTransform>()->SetSize({size, size});
    }
    // The two spacers frame the player's picture.
    for (const auto& spacer : {spacer0, spacer1}) spacer->GetTransform().SetAsLastSibling();
    spacer0->GetTransform().SetSiblingIndex(playerPlace - 1);
    spacer1->GetTransform().SetSiblingIndex(playerPlace + 1);
    Engine::Layout::RebuildAll(opponentsList->Object());
    const auto index = static_cast<std::size_t>(playerPlace - 1);
    if (index >= opponentsBalls.size()) return;
    const Vector3 player = opponentsBalls[index]->GetTransform().Position();
    // The markers are bars above and below the picture in the template: each takes the picture's point across the list
    // and keeps its own height, since at the point itself both would lie over the picture.
    for (const auto& marker : {playerMarker0, playerMarker1}) {
        const Vector3 at = marker->GetTransform().Position();
        marker->GetTransform().SetPosition({player.x, at.y, at.z});
    }
}

void ScreenRacesFinish::StopShowAni() {
    showAni.Kill();
}

void ScreenRacesFinish::OnDisable() {
    UIWindow::OnDisable();
    showAni.Kill();
}

}  // namespace Vessa
