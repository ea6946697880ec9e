#pragma once

#include "gameplay/pickups/Collectable.h"

namespace Vessa {

/// A coin, which can split into a pair that counts twice.
class CollectableCoin final : public Collectable {
public:
    void Describe(Engine::Fields& fields) override;
    void SetMaterials(const MaterialSet::Materials& materials) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// Does nothing to a collected coin.
    void MakeDouble();
    void StopTweenDouble();
    bool IsDouble() const { return isDouble; }

private:
    void OnLevelReset() override;
    void OnLevelDestroy() override { MakeSingle(); }
    void OnUpdate() override;
    void StopTweens() override;
    void DoCollectAnimation() override;
    void MakeSingle();
    void TurnCoins(float degrees);

    Engine::Ref<Engine::Transform> firstCoin;
    /// Made when first needed.
    Engine::Ref<Engine::Transform> secondCoin;
    float upOffsetY = 1.666f;
    float upOffsetX = 0.4f;
    float offsetX = 0.2f;
    Engine::Tween doubling;
    bool isDouble = false;
};

}  // namespace Vessa
