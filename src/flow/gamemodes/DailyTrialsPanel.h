#pragma once

#include <span>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// One milestone on the daily trials' bar: its amount, its dot and the packs it gives, greyed once it is reached.
class DailyTrialsMilestone final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetCompleted(bool completed);
    [[nodiscard]] bool IsCompleted() const { return completed; }

    Engine::Ref<Engine::RectTransform> milestoneIconContainer;
    Engine::Ref<Engine::Text> milestoneAmountLabel;
    Engine::Ref<Engine::SceneObject> milestoneDotActive;
    Engine::Ref<Engine::SceneObject> milestoneDotInactive;
    Engine::Ref<Engine::SceneObject> milestoneRewardLabelContainer;
    Engine::Ref<Engine::Text> milestoneRewardLabel;
    Engine::Ref<Engine::Image> milestoneRewardShadow;
    std::vector<Engine::Ref<Engine::Image>> milestoneRewardIcons;

private:
    bool completed = false;
};

/// The daily trials' bar: the tokens earned today against the next milestone, and the three milestones along it.
/// While the worlds collection has no prize left it shows only the count.
class DailyTrialsPanel final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    void SetDetails(int itemsCount, int currentMilestone, std::span<const int> milestonesItemsAmounts, bool havePrize);
    /// Counts the tokens up by `itemsAmount` over `duration`, after `delay`.
    void AddItems(int itemsAmount, float duration, float delay);

    [[nodiscard]] int ItemsCount() const { return itemsCount; }
    [[nodiscard]] int CurrentMilestone() const { return currentMilestone; }
    [[nodiscard]] float Fill() const;
    [[nodiscard]] const Engine::Ref<Engine::RectTransform>& ItemsTarget() const { return itemsTarget; }
    [[nodiscard]] Engine::Ref<DailyTrialsMilestone> Milestone(int index) const;

    /// The bar's fill for `count` tokens, between the markers' own fills at their amounts.
    [[nodiscard]] static float FillFor(int count, std::span<const int> amounts, std::span<const float> progress);

private:
    void OnDisable() override;
    void SetMilestone(int milestone);
    void SetCount(int count);

    Engine::Ref<Engine::Text> itemsCollectedLabel;
    Engine::Ref<Engine::RectTransform> itemsTarget;
    Engine::Ref<Engine::SceneObject> progressBarContainer;
    Engine::Ref<Engine::SceneObject> noPrizeContainer;
    Engine::Ref<Engine::Image> progressBarFill;
    std::vector<Engine::Ref<DailyTrialsMilestone>> milestones;
    std::vector<float> milestonesProgressAmounts;
    std::vector<int> milestonesItemsAmounts;

    int itemsCount = 0;
    int currentMilestone = 0;
    bool havePrize = true;
    Engine::Tween countAnimation;
};

}  // namespace Vessa
