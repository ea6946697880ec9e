#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "flow/hub/BaseMediator.h"

namespace Vessa {

class VisualSphereView;

/// Pays what the season owes and has not paid: each milestone reached in turn (coins at 40 items, skip tickets at 70,
/// the season's ball at 100), then, for a season that ended unfinished, its share of coins. One tap collects each.
class MediatorSeasonScreenRewards final : public BaseMediator {
public:
    static constexpr float recheckAfterGrant = 0.666f;  // s
    static constexpr float recheckAfterBall = 0.1f;
    static constexpr float countUpDelay = 1.0f;
    static constexpr float countUpSeconds = 1.5f;
    static constexpr float barSeconds = 1.0f;

    using BaseMediator::BaseMediator;

    static Engine::Ref<MediatorSeasonScreenRewards> Create(SharedData& shared, Engine::Action<> onContinue);
    void Init(Engine::Action<> onContinue);

    /// The payout the end window counts up to.
    [[nodiscard]] int CoinsAmount() const { return coinsAmount; }

private:
    void CheckForRewards();
    void ShowMilestone();
    void ShowEnd();
    void ApplyCountUp(float value);
    void ScreenRewards_OnCollect();
    void ScreenEnd_OnCollect();
    void RecheckAfter(float seconds);
    void OnDestroyMediator() override;

    Engine::Action<> OnContinue;
    int itemsAmount = 0;
    int coinsAmount = 0;
    Engine::Tween ani;
    Engine::Tween delayedRecheck;
    bool rewardsCollected = false;
    Engine::Ref<VisualSphereView> prewarmedSphereView;
};

}  // namespace Vessa
