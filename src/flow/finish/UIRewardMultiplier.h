#pragma once

#include <vector>

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Vessa {

class UIRewardMultiplierItem;

/// The finish's arrow toy: an arrow sweeps to and fro over a row of multipliers, and the claim stops it where it
/// stands.
class UIRewardMultiplier final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void StartAnimation();
    /// The arrow, its lit item and the multiplier stay as they are.
    void StopAnimation();
    /// Puts the arrow at `v`, -1 at the left end and 1 at the right.
    void SetTransition(float v);

    [[nodiscard]] float Value() const { return value; }
    [[nodiscard]] int Multiplier() const { return multiplier; }
    [[nodiscard]] bool IsSweeping() const { return tween.IsActive(); }

private:
    Engine::Ref<Engine::RectTransform> arrow;
    float arrowMaxOffset = 300.0f;
    float duration = 1.0f;  // s of one sweep
    Engine::Ease ease = Engine::Ease::InOutSine;
    Engine::Ref<Engine::RectTransform> itemsContainer;
    std::vector<Engine::Ref<UIRewardMultiplierItem>> items;
    std::vector<int> itemsMultipliers;
    /// The right edge of each item, worked out as it is shown.
    std::vector<float> itemsPositions;
    Engine::Tween tween;
    float value = 0.0f;
    int multiplier = 1;
};

}  // namespace Vessa
