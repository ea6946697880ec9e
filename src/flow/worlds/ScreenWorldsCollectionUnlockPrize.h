#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "foundation/game/VessaSphereModels.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;

/// A milestone of cards reached: its prize grows out of the prize bar, over rays, until it is taken.
class ScreenWorldsCollectionUnlockPrize final : public UIItem {
public:
    using PrizeType = WorldsCollectionSettings::PrizeType;
    static constexpr float transitionSeconds = 0.666f;
    static constexpr float revealAt = 0.5f;  // s: the title and the button

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onContinue) { OnContinue = std::move(onContinue); }
    /// `target`: where on the collection the prize starts from.
    void SetDetails(PrizeType prizeType, int amount, VessaSphereModels sphere,
                    const Engine::Ref<Engine::RectTransform>& target);

    Engine::Action<> OnContinue;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::SceneObject> title;
    Engine::Ref<Engine::Image> windowBg;
    Engine::Ref<Engine::Image> rewardRays;
    Engine::Ref<Engine::RectTransform> rewardContainer;
    Engine::Ref<Engine::Image> prizeSphere;
    Engine::Ref<Engine::SceneObject> prizeCoins;
    Engine::Ref<Engine::SceneObject> prizeTickets;
    Engine::Ref<Engine::SceneObject> prizeRVTickets;
    Engine::Ref<Engine::Text> prizeCoinsLabel;
    Engine::Ref<Engine::Text> prizeTicketsLabel;
    Engine::Ref<Engine::Text> prizeRVTicketsLabel;

private:
    void OnDisable() override;

    Engine::Tween showAni;
};

}  // namespace Vessa
