#pragma once

#include "engine/animation/Tween.h"
#include "progress/economy/PachinkoUserData.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Vessa {

/// One prize of the pachinko game on its screen: what it pays, how far its ring has filled, and, once it is won,
/// its flight into the piggy bank.
class UIPachinkoPrize final : public UIItem {
public:
    static constexpr float collectSeconds = 0.4f;

    void Describe(Engine::Fields& fields) override;

    void SetPrizeType(PachinkoUserData::PrizeType prizeType, const Engine::Asset<Engine::Sprite>& ballSprite);
    void SetCollected(bool state, bool animated, bool goMiddle);
    void SetProgress(float progress);
    void SetPositionTransition(float value);
    /// Puts it where its places and its move say, after the places moved.
    void Refresh() override { SetPositionTransition(transition); }

    Engine::Ref<Engine::Image> prizeProgress;
    Vector2 positionGame = Math::zero;
    Vector2 positionPiggy = Math::zero;
    Vector2 positionPiggyMiddle = Math::zero;
    bool isPrizeAlive = true;

private:
    void OnDisable() override;

    Engine::Ref<Engine::Image> prizeIconBallImage;
    Engine::Ref<Engine::SceneObject> prizeIconBall;
    Engine::Ref<Engine::SceneObject> prizeIconCoins;
    Engine::Ref<Engine::SceneObject> prizeIconTickets;
    Engine::Ref<Engine::SceneObject> prizeIconRVTickets;
    Vector3 scaleGame = Math::one;
    Vector3 scalePiggy = Math::one;
    bool goMiddle = false;
    float transition = 0.0f;
    Engine::Tween collectAni;
};

}  // namespace Vessa
