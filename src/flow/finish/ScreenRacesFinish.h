#pragma once

#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "foundation/game/VessaSphereModels.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Canvas;
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// After a tournament race: the player's place among all nine racers, with the stars and tickets won, taking turns
/// with the doubled amounts that a claim would give. It decides nothing; its owner hears of the claim and the exit.
class ScreenRacesFinish final : public UIWindow {
public:
    static constexpr float singleHold = 1.0f;  // s of each turn
    static constexpr float doubledHold = 1.0f;
    static constexpr float pop = 0.25f;  // s of the doubled amounts' pop
    static constexpr float playerPictureSize = 60.0f;
    static constexpr float otherPictureSize = 40.0f;

    /// "<size=30>1</size>st PLACE", the number large.
    static std::string PlaceText(int place);

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;

    void StopShowAni();
    void SetActions(Engine::Action<> onClaim, Engine::Action<> onExit);
    /// The racers in the order they finished, the player at `playerIndex`; the coins and the coin table are not shown.
    void SetDetails(const std::vector<std::string>& playersNames, const std::vector<VessaSphereModels>& playersSpheres,
                    int playerIndex, int earnedCoins, int earnedTickets, int earnedMultiplier,
                    const std::vector<int>& racesRewardsCoins);
    void Show1X();
    void Show2X();

    [[nodiscard]] int PlayerPlace() const { return playerPlace; }
    [[nodiscard]] bool ShowsDoubled() const;

    Engine::Ref<Engine::Canvas> canvas;

private:
    void OnDisable() override;
    void SetPlayerDetails();

    Engine::Action<> onClaim, onExit;
    Engine::Ref<UIButton> buttonClaim;
    Engine::Ref<Engine::Text> buttonClaimLabel;
    Engine::Ref<UIButton> buttonExit;
    Engine::Ref<Engine::Text> buttonExitLabel;
    Engine::Ref<Engine::Text> playerPlaceLabel;
    Engine::Ref<Engine::RectTransform> playerMarker0;
    Engine::Ref<Engine::RectTransform> playerMarker1;
    Engine::Ref<Engine::RectTransform> opponentsList;
    std::vector<Engine::Ref<Engine::Image>> opponentsBalls;
    Engine::Ref<Engine::RectTransform> spacer0;
    Engine::Ref<Engine::RectTransform> spacer1;
    Engine::Ref<Engine::RectTransform> rewards1XContainer;
    Engine::Ref<Engine::Text> rewards1XStarsLabel;
    Engine::Ref<Engine::Text> rewards1XTicketsLabel;
    Engine::Ref<Engine::RectTransform> rewards2XContainer;
    Engine::Ref<Engine::Text> rewards2XStarsLabel;
    Engine::Ref<Engine::Text> rewards2XTicketsLabel;
    int playerPlace = 1;
    Engine::Tween showAni;
};

}  // namespace Vessa
