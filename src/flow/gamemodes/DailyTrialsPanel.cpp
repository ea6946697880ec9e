/*
 * Draws the token count, the progress bar and the milestones along it. `SetDetails` stores the
 * amounts and whether a prize is left, then sets the milestone and the count; `AddItems` later
 * animates the count by calling `SetCount` at each step. The bar's fill is worked out from two
 * parallel lists, the tokens each milestone needs and where its marker sits on the bar.
 */
#include "flow/gamemodes/DailyTrialsPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/scene/SceneObject.h"
#include "ui/text/AmountFormat.h"

namespace Vessa {

REGISTER_COMPONENT(DailyTrialsMilestone);
REGISTER_COMPONENT(DailyTrialsPanel);

namespace {

/// Where the earned tokens fly: the count beside the bar, or the count alone.
constexpr Vector2 targetWithPrize{-215.0f, -54.0f};
constexpr Vector2 targetWithoutPrize{260.0f, 72.0f};
constexpr float completedAlpha = 0.5f;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void DailyTrialsMilestone::Describe(Engine::Fields& fields) {
    fields("milestoneIconContainer", milestoneIconContainer)("milestoneAmountLabel", milestoneAmountLabel);
    fields("milestoneDotActive", milestoneDotActive)("milestoneDotInactive", milestoneDotInactive);
    fields("milestoneRewardLabelContainer", milestoneRewardLabelContainer)("milestoneRewardLabel",
                                                                           milestoneRewardLabel);
    fields("milestoneRewardShadow", milestoneRewardShadow)("milestoneRewardIcons", milestoneRewardIcons);
}

void DailyTrialsMilestone::SetCompleted(bool state) {
    completed = state;
    // The active dot marks a milestone still to be reached; completing it swaps the dots, hides
    // the reward's label and shadow, and fades its icons to half.
    SetActive(milestoneDotActive, !state);
    SetActive(milestoneDotInactive, state);
    SetActive(milestoneRewardLabelContainer, !state);
    if (milestoneRewardShadow) milestoneRewardShadow->Object().SetActive(!state);
    for (const Engine::Ref<Engine::Image>& icon : milestoneRewardIcons) {
        if (icon) icon->SetAlpha(state ? completedAlpha : 1.0f);
    }
}

void DailyTrialsPanel::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("itemsCollectedLabel", itemsCollectedLabel)("itemsTarget", itemsTarget);
    fields("progressBarContainer", progressBarContainer)("noPrizeContainer", noPrizeContainer);
    fields("progressBarFill", progressBarFill)("milestones", milestones);
    fields("milestonesProgressAmounts", milestonesProgressAmounts);
}

void DailyTrialsPanel::OnDisable() {
    // Stops a running count where it is; it does not jump to its final number.
    countAnimation.Kill();
    UIItem::OnDisable();
}

void DailyTrialsPanel::SetDetails(int count, int milestone, std::span<const int> amounts, bool prize) {
    // The amounts and the prize flag come first because both calls below read them, and the
    // milestone precedes the count because the label shows that milestone's goal.
    milestonesItemsAmounts.assign(amounts.begin(), amounts.end());
    havePrize = prize;
    SetActive(progressBarContainer, prize);
    SetActive(noPrizeContainer, !prize);
    if (itemsTarget) itemsTarget->SetAnchoredPosition(prize ? targetWithPrize : targetWithoutPrize);
    SetMilestone(milestone);
    SetCount(count);
}

void DailyTrialsPanel::SetMilestone(int milestone) {
    // The list's size itself is allowed and means that every milestone is complete. At 2, the
    // milestones with index 0 and 1 are completed; with no prize left, all of them are.
    currentMilestone = std::clamp(milestone, 0, static_cast<int>(milestones.size()));
    for (size_t index = 0; index < milestones.size(); ++index) {
        if (milestones[index])
            milestones[index]->SetCompleted(!havePrize || static_cast<int>(index) < currentMilestone);
    }
}

// Straight-line fill between the two markers around the count, so amounts must ascend. With
// amounts 10 and 30 at 0.3 and 0.7, a count of 20 is halfway and gives 0.5. A count of 45 is past
// the last one, halfway from 30 to 60, and gives 0.7 + 0.3 * 0.5 = 0.85.
float DailyTrialsPanel::FillFor(int count, std::span<const int> amounts, std::span<const float> progress) {
    // The lists may differ in length; only markers that have both an amount and a place count.
    const int markers = static_cast<int>(std::min(amounts.size(), progress.size()));
    if (markers == 0) return 0.0f;
    int next = 0;
    while (next < markers && amounts[next] <= count) ++next;
    // Below the first milestone the stretch starts from zero tokens at the bar's left end.
    const float amountLow = next > 0 ? static_cast<float>(amounts[next - 1]) : 0.0f;
    const float progressLow = next > 0 ? progress[next - 1] : 0.0f;
    // Past the last milestone the bar runs on to full at twice its amount.
    const float amountHigh = next < markers ? static_cast<float>(amounts[next]) : 2.0f * amountLow;
    const float progressHigh = next < markers ? progress[next] : 1.0f;
    const float span = amountHigh - amountLow;
    // The span is zero when the last amount passed is 0, as twice that is still 0; the share is
    // then full instead of a division by zero.
    const float share = span > 0.0f ? std::clamp((static_cast<float>(count) - amountLow) / span, 0.0f, 1.0f) : 1.0f;
    return std::clamp(progressLow + (progressHigh - progressLow) * share, 0.0f, 1.0f);
}

float DailyTrialsPanel::Fill() const {
    return progressBarFill ? progressBarFill->fillAmount : 0.0f;
}

void DailyTrialsPanel::SetCount(int count) {
    itemsCount = std::max(count, 0);
    // Counts below the first milestone's amount are written out in full, and from that amount on
    // in the compact form.
    const bool compact = !milestonesItemsAmounts.empty() && itemsCount >= milestonesItemsAmounts.front();
    std::string text = compact ? FormatCompactNumber(itemsCount) : std::to_string(itemsCount);
    // The goal is added only while a milestone remains and has an amount, so a finished row shows
    // the count alone.
    if (havePrize && currentMilestone < static_cast<int>(milestones.size()) &&
        currentMilestone < static_cast<int>(milestonesItemsAmounts.size()))
        text += "/" + FormatCompactNumber(milestonesItemsAmounts[static_cast<size_t>(currentMilestone)]);
    if (itemsCollectedLabel) itemsCollectedLabel->text = text;
    if (havePrize && progressBarFill)
        progressBarFill->fillAmount = FillFor(itemsCount, milestonesItemsAmounts, milestonesProgressAmounts);
}

void DailyTrialsPanel::AddItems(int itemsAmount, float duration, float delay) {
    countAnimation.Kill();
    // Counts from the number held at the call. The milestone is not moved on, so the goal in the
    // label stays the same while the number rises.
    const float from = static_cast<float>(itemsCount);
    const float to = from + static_cast<float>(itemsAmount);
    countAnimation.Start(*this).Wait(delay).Value(from, to, duration, Engine::Ease::OutSine, [this](float value) {
        // Rounded to the nearest whole, since a plain cast would cut 99.99 down to 99.
        SetCount(static_cast<int>(std::nearbyint(value)));
    });
}

Engine::Ref<DailyTrialsMilestone> DailyTrialsPanel::Milestone(int index) const {
    // An index out of range gives an empty reference, so callers must check it.
    return index >= 0 && index < static_cast<int>(milestones.size()) ? milestones[static_cast<size_t>(index)]
                                                                     : Engine::Ref<DailyTrialsMilestone>{};
}

}  // namespace Vessa
