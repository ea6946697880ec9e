/*
 * Applies the rules that features share: which ball is selected and shown, how large the rewards
 * are, who the opponents are, and whether a seasonal period is on. Most functions combine the
 * economy with a helper and keep nothing. What lasts between calls is the current ball view, the
 * reward coin amount, the prize slots and the opponents' lists. Most of them use the economy
 * without a check, so it has to be loaded first.
 */
#include "flow/hub/SharedData.h"

#include "engine/core/Time.h"
#include "flow/hub/RewardAmounts.h"
#include "flow/hub/StoredMarks.h"
#include "foundation/text/NameGenerator.h"
#include "foundation/util/Utils.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/VisualSphereGameController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/ball/views/VisualSphereViewRingsMaster.h"
#include "gameplay/ball/views/VisualSphereViewRoadTrip.h"
#include "progress/economy/Economy.h"
#include "progress/economy/SphereCatalogue.h"
#include "progress/seasons/SeasonDetails.h"

namespace Vessa {

VessaSphereModels SharedData::GetRandomSphereModel() {
    return TelvaneX::Utils::RandomFromArray(OtherOrdinarySpheres());
}

void SharedData::SetCurrentSphereView(Engine::Ref<VisualSphereView> view) {
    currentSphereView = view;
    if (view) SetupSphereProgression(*view);
}

void SharedData::SetupSphereProgression(VisualSphereView& view) {
    if (!economy) return;
    if (const auto roadTrip = view.Object().GetComponent<VisualSphereViewRoadTrip>())
        roadTrip->SetStickers(economy->GetCompletedRoadTrips(), false);
    if (const auto ringsMaster = view.Object().GetComponent<VisualSphereViewRingsMaster>())
        ringsMaster->SetRingsCount(economy->GetRingsMasterRings());
}

void SharedData::ShowSelectedSphere() {
    if (!sphereManager) return;
    if (currentSphereView) sphereManager->ReleaseSphereView(currentSphereView);
    const Engine::Ref<VisualSphereView> view = sphereManager->GetSphereView(economy->GetSelectedSphere());
    if (!view) return;
    view->SetActive(true);
    view->SetFXActive(true);
    // Without gameplay the view is still shown, but no game controller is prepared for it.
    if (gameplay) gameplay->SetVisualSphereGameController(SphereManager::PrepareForGame(*view));
    // Goes through the setter, so that the new view also gets its stickers or rings.
    SetCurrentSphereView(view);
}

bool SharedData::AquireSphere(VessaSphereModels sphereModel, int price, bool selectOnAquire, bool selectForced) {
    if (!economy) return false;
    const bool bought = economy->AquireSphere(sphereModel, price);
    // Ownership is checked apart from the purchase: selectForced also selects a ball that was
    // owned before, while selectOnAquire needs a purchase made in this call. A ball that is still
    // not owned is never selected.
    if (economy->HasSphere(sphereModel) && (selectForced || (selectOnAquire && bought))) {
        economy->SelectSphere(sphereModel);
        economy->SetJustUnlockedSphere(sphereModel);
        ShowSelectedSphere();
    }
    return bought;
}

VessaSphereModels SharedData::GetSpecialSphere() const {
    const SeasonDetails* const season = SeasonDetails::CurrentSeasonDetails();
    if (!season) return VessaSphereModels::none;
    const bool playsForIt = SeasonDetails::CurrentSeasonStatus() == SeasonStatus::Open && economy->Season_UserJoined();
    // An unlocked prize counts whatever the season's status; before that, the season must be open
    // and the player must have joined.
    return playsForIt || economy->Season_UserUnlockedPrize() ? season->prizeSphereModel : VessaSphereModels::none;
}

void SharedData::RecalculateRewardCoinsAmount() {
    rewardCoinsAmount = RewardAmounts::RewardedCoins(InventoryValue());
}

int SharedData::GetRewardCoinsAmount() {
    // 0 means not drawn yet. RewardedCoins pays at least 100, so a drawn amount is never mistaken
    // for it and stays the same until the next recalculation.
    if (economy && rewardCoinsAmount == 0) RecalculateRewardCoinsAmount();
    return rewardCoinsAmount;
}

int SharedData::GetCoinPotCoinsCount() {
    // Drawn anew on each call, unlike the reward coins, so a caller that shows the number and
    // grants it later has to keep it.
    return RewardAmounts::CoinPotCoins(InventoryValue());
}

int SharedData::GetWorldPrizeCoinsAmount() {
    return RewardAmounts::WorldPrizeCoins(InventoryValue());
}

int SharedData::GetWorldPrizeTicketsAmount() {
    return RewardAmounts::WorldPrizeTickets(economy->GetLastUnlockedLevel());
}

int SharedData::GetWorldPrizeRVTicketsAmount() {
    return RewardAmounts::WorldPrizeRVTickets(economy->GetLastUnlockedLevel());
}

int SharedData::GetChestCoinsAmount() {
    return RewardAmounts::ChestCoins(InventoryValue());
}

VessaSphereModels SharedData::GetRewardSphere(RewardSpheres::Slot slot, bool resetReward) {
    // A ball that the player has come to own since the last request is replaced here, even without
    // resetReward.
    return rewardSpheres.Get(slot, *economy, resetReward);
}

float SharedData::GetChestRemainingTime() const {
    // With a start at 100 s and the interval of 120 s, 70 s remain at 150 s. The result turns
    // negative once the interval has passed.
    return chestTimerStart + GetChestInterval() - Engine::Time::Now();
}

// Names and balls are filled in step, so one index means the same opponent in both lists. The
// targets are only cleared, since none are created here.
void SharedData::ResetOpponentsDetails() {
    const std::vector<VessaSphereModels> options = OtherOrdinarySpheres();
    opponentsNames.clear();
    opponentsSpheres.clear();
    opponentsVessaTargets.clear();
    for (int i = 0; i < opponentsCount; ++i) {
        opponentsNames.emplace_back(TelvaneX::NameGenerator::GetRandomName());
        opponentsSpheres.push_back(TelvaneX::Utils::RandomFromArray(options, opponentsSpheres));
    }
}

bool SharedData::IsXmassTime() {
    const auto today = Engine::Clock::UtcNow().ToCalendar();
    // December 15 to 31 by UTC, whatever the player's local date; the debug mark turns it on for
    // the rest of the year.
    return (today.month == 12 && today.day > 14) || StoredMarks::debugIsXmass.Get();
}

bool SharedData::IsEarthTime() {
    const auto today = Engine::Clock::UtcNow().ToCalendar();
    // April 18 to 25, both days included, also by UTC.
    return (today.month == 4 && today.day >= 18 && today.day <= 25) || StoredMarks::debugIsEarth.Get();
}

std::vector<VessaSphereModels> SharedData::OtherOrdinarySpheres() {
    const VessaSphereModels selected = economy->GetSelectedSphere();
    std::vector<VessaSphereModels> models = economy->GetSpheresProgression();
    // Filters a local copy, so the economy's own progression stays whole.
    std::erase_if(models, [selected](VessaSphereModels model) {
        return model == selected || EconomySettings::IsSpecialSphere(model);
    });
    return models;
}

int SharedData::InventoryValue() {
    return economy->GetAllInventoryValue(false);
}

}  // namespace Vessa
