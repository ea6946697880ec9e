#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Action.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// The end of a week that the player finished on the podium: the three places, what the player's place pays, and
/// the Rings Master's ring for the winner.
class ScreenFinishRacesStarsWinner final : public UIWindow {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;

    void SetActions(Engine::Action<> onContinue) { OnContinue = std::move(onContinue); }
    /// The lists hold the podium in place order.
    void SetDetails(const std::vector<std::string>& playersNames,
                    const std::vector<Engine::Asset<Engine::Sprite>>& playersSpheres, int earnedCoins,
                    int earnedTickets, int earnedRVTickets, bool earnedRings);
    /// The first tap takes the continuation, so that a second one while the window hides pays nothing more.
    void OnButtonContinue();

    Engine::Ref<Engine::RectTransform> rewardSphere;
    Engine::Ref<Engine::RectTransform> rewardSphereCollect;

private:
    Engine::Action<> OnContinue;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::Text> buttonContinueLabel;
    std::array<Engine::Ref<Engine::Text>, 3> podiumNames;
    std::array<Engine::Ref<Engine::Image>, 3> podiumBalls;
    Engine::Ref<Engine::RectTransform> rewardsContainer;
    Engine::Ref<Engine::Text> rewardCoinsLabel;
    Engine::Ref<Engine::Text> rewardTicketsLabel;
    Engine::Ref<Engine::Text> rewardRVTicketsLabel;
};

}  // namespace Vessa
