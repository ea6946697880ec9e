#pragma once

#include <span>
#include <vector>

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// A ball of the collection with its price in coins.
struct SphereOffer {
    VessaSphereModels model;
    int price;
};

/// The balls that are collected for coins, with their prices and tiers.
namespace EconomySettings {

/// In the order of collecting; the first is the ball that a new player owns.
extern const std::span<const SphereOffer> spheresProgressionCollection;

/// 0 to 2; 0 for a ball outside the collection.
int GetSphereTier(VessaSphereModels model);
int GetSphereTier(int index);
/// Empty for a tier that does not exist.
std::vector<VessaSphereModels> GetSpheresForTier(int tier);
/// The cost of ball tier 1 to 5 in the records that had tiers in place of models.
int GetSphereCost(int tier);
/// Whether the ball is won rather than sold.
bool IsSpecialSphere(VessaSphereModels model);

}  // namespace EconomySettings
}  // namespace Vessa
