#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

class UIButton;
class VisualSphereUIPrizeController;

/// A milestone of cards reached: its prize grows out of the prize bar, over rays, until it is taken.
class ScreenWorldsCollectionUnlockPrize final : public UIItem {
public:
    using PrizeType = WorldsCollectionSettings::PrizeType;
    static constexpr float transitionSeconds = 0.666f;
    static constexpr float revealAt = 0.5f;  // s: the title and the button
    // The 3D prize ball, before the camera that draws balls over the interface: the size it has in the collection's
    // prize slot, and the size it grows to here. It spins fast as it comes, and settles to the turn it had. Distance
    // and sizes fit this layout's prize slot and prize card; the growth between them is the usual one of 1 / 0.52.
    static constexpr float sphereDistance = 0.55f;  // m along the camera's ray through its place on the screen
    static constexpr float sphereScaleFrom = 0.046f;
    static constexpr float sphereScaleTo = sphereScaleFrom / 0.52f;
    static constexpr float sphereSpinFrom = -1020.0f;  // degrees a second
    static constexpr float sphereSpinTo = -20.0f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    void SetActions(Engine::Action<> onContinue) { OnContinue = std::move(onContinue); }
    /// `target`: where on the collection the prize starts from. A ball prize brings its 3D ball, which flies from
    /// there with it; without one only the flat prize moves.
    void SetDetails(PrizeType prizeType, int amount, Engine::Ref<VisualSphereUIPrizeController> prizeSphereController,
                    const Engine::Ref<Engine::RectTransform>& target);

    Engine::Action<> OnContinue;
    Engine::Ref<UIButton> buttonContinue;
    Engine::Ref<Engine::SceneObject> title;
    Engine::Ref<Engine::Image> windowBg;
    Engine::Ref<Engine::Image> rewardRays;
    Engine::Ref<Engine::RectTransform> rewardContainer;
    Engine::Ref<Engine::SceneObject> prizeSphere;
    /// Where the 3D ball stands once it has come.
    Engine::Ref<Engine::RectTransform> prizeSphereTarget;
    Engine::Ref<Engine::SceneObject> prizeCoins;
    Engine::Ref<Engine::SceneObject> prizeTickets;
    Engine::Ref<Engine::SceneObject> prizeRVTickets;
    Engine::Ref<Engine::Text> prizeCoinsLabel;
    Engine::Ref<Engine::Text> prizeTicketsLabel;
    Engine::Ref<Engine::Text> prizeRVTicketsLabel;

private:
    void OnDisable() override;

    Engine::Ref<VisualSphereUIPrizeController> prizeSphereController;
    Engine::Tween showAni;
    Vector3 spherePosFrom;
    Vector3 spherePosTo;
};

}  // namespace Vessa
