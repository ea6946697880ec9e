#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

class PigPresenter;

/// The piggy bank of the pachinko screen: where it stands during the game and at the break, and the one thing it
/// is doing next, a coin, the wobble before the hammer or the break itself.
class UIPachinkoPiggy final : public Engine::Component {
public:
    static constexpr float breakLoopPause = 0.3f;
    static constexpr float breakLoopSeconds = 4.0f;

    void Describe(Engine::Fields& fields) override;

    void SetLocation(const OrientedPoint& location);
    void AnimateCoin(float delay);
    void AnimateBreak();
    void Explode(float delay);
    void SetActiveCoin(bool state);

    [[nodiscard]] const OrientedPoint& LocationGame() const { return locationGame; }
    [[nodiscard]] const OrientedPoint& LocationBreak() const { return locationBreak; }
    [[nodiscard]] Engine::Ref<PigPresenter> Presenter() const { return piggy; }
    [[nodiscard]] Engine::Ref<Engine::SceneObject> Floor() const { return piggyFloor; }

private:
    void OnDisable() override { pending.Kill(); }

    Engine::Ref<Engine::Transform> piggyContainer;
    Engine::Ref<Engine::SceneObject> piggyFloor;
    Engine::Ref<Engine::SceneObject> piggyCoin;
    Engine::Ref<PigPresenter> piggy;
    OrientedPoint locationGame;
    OrientedPoint locationBreak;
    Engine::Tween pending;
};

}  // namespace Vessa
