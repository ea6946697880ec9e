// The economy's rules for collecting, buying and choosing balls.
#include <algorithm>

#include "engine/core/Log.h"
#include "progress/economy/Economy.h"
#include "progress/economy/SphereCatalogue.h"
#include "progress/seasons/SeasonDetails.h"
#include "progress/worlds/WorldsCollectionManager.h"

namespace Vessa {
namespace {

bool IsDefined(VessaSphereModels model) {
    // Relies on none being the first model and W_Sphere_Western the last; a model added after it
    // would count as undefined until this bound moves.
    return model >= VessaSphereModels::none && model <= VessaSphereModels::W_Sphere_Western;
}

}  // namespace

VessaSphereModels Economy::DefinedOrNone(VessaSphereModels model) {
    return IsDefined(model) ? model : VessaSphereModels::none;
}

void Economy::UpdateProgression() {
    // The prizes depend on nothing but how many of them were claimed.
    const int claimedCount = worldsManager->GetClaimedPrizeSpheresCount();
    if (claimedCount == claimedPrizesInProgression) return;
    // The count is stored before the work because IsCollectable below calls UpdateProgression
    // again; without it the two would call each other endlessly.
    claimedPrizesInProgression = claimedCount;

    std::vector<VessaSphereModels> prizes = worldsManager->GetClaimedPrizeSpheres();
    for (const VessaSphereModels claimed : prizes) {
        // Costs nothing and does nothing for a ball already owned, so going through the whole list
        // of claimed prizes again is fine.
        AquireSphere(claimed, 0);
    }
    // The prize now on offer joins the progression but is not handed over. The progression must be
    // rebuilt before the loop below, which asks it what may stay.
    if (worldsManager->IsPrizeAvailable()) prizes.push_back(worldsManager->GetCurrentPrizeSphere());
    spheresProgression = SphereProgression(prizes);

    // Walks a copy, since DropSphere changes the list. Undefined models are left in the inventory
    // and filtered out by GetAllUsersSpheres instead.
    for (const VessaSphereModels owned : std::vector(userInventory.spheres)) {
        if (IsDefined(owned) && !IsCollectable(owned)) userInventory.DropSphere(owned);
    }
}

const SphereProgression& Economy::Progression() {
    UpdateProgression();
    // The reference is to a member that a later change in claimed prizes replaces, so callers
    // shouldn't hold on to it.
    return spheresProgression;
}

bool Economy::IsCollectable(VessaSphereModels model) {
    return Progression().Contains(model) || SeasonDetails::IsCurrentPrize(model);
}

int Economy::GetAllInventoryValue(bool includingCoins) {
    return SaturatedSum(GetUserSpheresValue(), includingCoins ? GetCoins() : 0);
}

bool Economy::HasSphere(VessaSphereModels model) {
    UpdateProgression();
    return userInventory.HasSphere(model);
}

bool Economy::HasCoinsForAquireSphere(bool includeDiscounts) {
    return std::ranges::any_of(GetSpheresProgression(), [&](VessaSphereModels model) {
        const int discount = includeDiscounts ? GetSpherePriceMaxDiscount(model) : 0;
        // Special balls don't count here, even when the coins would cover their price.
        return !HasSphere(model) && !EconomySettings::IsSpecialSphere(model) &&
               GetSpherePrice(model) - discount <= GetCoins();
    });
}

bool Economy::AquireSphere(VessaSphereModels model, int price) {
    // SpendCoins must come last because it takes the coins: an owned ball has to be turned down
    // before anything is paid.
    if (userInventory.HasSphere(model) || !userInventory.SpendCoins(price)) return false;
    userInventory.AddSphere(model);
    Save(false);
    return true;
}

bool Economy::SelectSphere(VessaSphereModels model) {
    UpdateProgression();
    return userInventory.SelectSphere(model);
}

VessaSphereModels Economy::GetSelectedSphere() {
    UpdateProgression();
    if (!IsDefined(userInventory.selectedSphere)) {
        Engine::Log::Error("undefined sphere model: {}", static_cast<int>(userInventory.selectedSphere));
        SelectDefaultSphere();
    }
    return userInventory.selectedSphere;
}

void Economy::CheckCurrentSphere() {
    UpdateProgression();
    // Besides undefined models, this catches a prize ball whose season is over and that the
    // progression doesn't hold.
    if (!IsCollectable(userInventory.selectedSphere)) SelectDefaultSphere();
}

const VessaSphereData& Economy::GetCurrentUserSphere() {
    // Each call overwrites the same member, so a caller that needs an earlier result must copy it.
    userVessaSphereData = {.model = GetSelectedSphere(), .topSpeed = 1.0f, .handling = 1.0f};
    return userVessaSphereData;
}

std::vector<VessaSphereModels> Economy::GetAllUsersSpheres() {
    UpdateProgression();
    std::vector<VessaSphereModels> owned;
    std::ranges::copy_if(userInventory.spheres, std::back_inserter(owned), IsDefined);
    return owned;
}

int Economy::GetUserSpheresCount() {
    UpdateProgression();
    return userInventory.GetSpheresCount();
}

int Economy::GetUserSpheresValue() {
    int value = 0;
    for (const VessaSphereModels model : GetAllUsersSpheres()) {
        // The sum stops at the limit instead of overflowing when many dear balls are owned.
        value = SaturatedSum(value, GetSpherePrice(model));
    }
    return value;
}

VessaSphereModels Economy::GetUserHighestPricedSphere() {
    // Also the answer when no balls are owned. Only a strictly higher price replaces it, so the
    // first of equals stays.
    VessaSphereModels dearest = VessaSphereModels::Tarvik;
    for (const VessaSphereModels model : GetAllUsersSpheres()) {
        if (GetSpherePrice(model) > GetSpherePrice(dearest)) dearest = model;
    }
    return dearest;
}

void Economy::SetJustUnlockedSphere(VessaSphereModels model) {
    // A ball the user doesn't own is ignored, and the earlier value stays.
    if (HasSphere(model)) userInventory.justUnlockedSphere = model;
}

}  // namespace Vessa
