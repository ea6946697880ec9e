/*
 * Chooses and remembers the prize ball of each slot. The constructor fills two slots from stored
 * mini-game data; after that Get returns the held ball, or replaces it first when it is owned,
 * reset or absent. Draw walks the economy's progression and picks at random between the first two
 * balls that pass.
 */
#include "flow/hub/RewardSpheres.h"

#include "foundation/util/Utils.h"
#include "progress/economy/Economy.h"
#include "progress/economy/MatchThreeUserData.h"
#include "progress/economy/PachinkoUserData.h"
#include "progress/economy/SphereCatalogue.h"

namespace Vessa {
namespace {

using enum VessaSphereModels;

constexpr int highestPrizePrice = 999'999;
constexpr std::array onlyForSale{OldBall, OilSpill, Cat,       Skull,  RoboBall, Bomb,        Basketball, Tomato,
                                 Pumpkin, Bling,    RoboBall2, Ameoba, Pixel,    Logo,        Flash,      Plasma,
                                 Cop,     Planet,   Cipcip,    Atom,   Eyeball,  WreckingBall};

template <class MiniGame>
VessaSphereModels StoredPrize() {
    // A throwaway instance is loaded, since only its prize is needed here.
    MiniGame stored;
    stored.Load();
    return stored.prizeSphere;
}

bool CanBeWon(VessaSphereModels model, Economy& economy) {
    return !economy.HasSphere(model) && !EconomySettings::IsSpecialSphere(model) &&
           std::ranges::count(onlyForSale, model) == 0 && !Engine::EnumName(model).starts_with("W_Sphere") &&
           economy.GetSpherePrice(model) <= highestPrizePrice;
}

}  // namespace

RewardSpheres::RewardSpheres() {
    Held(Slot::Pachinko) = StoredPrize<PachinkoUserData>();
    Held(Slot::MatchThree) = StoredPrize<MatchThreeUserData>();
}

VessaSphereModels RewardSpheres::Get(Slot slot, Economy& economy, bool resetReward) {
    VessaSphereModels& held = Held(slot);
    // The slot is emptied before the draw, because Draw rules out whatever a slot holds. A reset
    // can therefore land on the same ball again.
    if (resetReward || economy.HasSphere(held)) held = none;
    if (held == none) held = Draw(economy);
    return held;
}

/// One of the two cheapest that can be won.
VessaSphereModels RewardSpheres::Draw(Economy& economy) const {
    const std::vector<VessaSphereModels> progression = economy.GetSpheresProgression();
    std::vector<VessaSphereModels> candidates;
    for (const VessaSphereModels model : progression) {
        if (std::ranges::count(slots, model) == 0 && CanBeWon(model, economy)) candidates.push_back(model);
        // Stops at the second match, so the order of the progression decides which balls are
        // offered first.
        if (candidates.size() == 2) break;
    }
    return TelvaneX::Utils::RandomFromArray(candidates);
}

}  // namespace Vessa
