/*
 * Joins the catalogue, the given prizes and two event balls into one ordered collection. Models
 * and prices are parallel lists, so an index found by model also finds its price, from which the
 * largest discount follows.
 */
#include "progress/economy/SphereProgression.h"

#include <algorithm>
#include <array>

#include "engine/core/Math.h"
#include "progress/economy/SphereCatalogue.h"

namespace Vessa {
namespace {

constexpr int lowestPriceWithoutDiscount = 1'000'000;
constexpr int leastDiscount = 100;
constexpr std::array discountShareByTier{0.5f, 0.25f, 0.1f};

}  // namespace

SphereProgression::SphereProgression(const std::vector<VessaSphereModels>& prizes) {
    for (const SphereOffer& offer : EconomySettings::spheresProgressionCollection) {
        models.push_back(offer.model);
        prices.push_back(offer.price);
    }
    models.insert(models.end(), prizes.begin(), prizes.end());
    models.insert(models.end(), {VessaSphereModels::RoadTrip, VessaSphereModels::RingsMaster});
    // Prizes and event balls get price 0, which keeps both lists equally long and gives these
    // balls no discount.
    prices.resize(models.size(), 0);
}

int SphereProgression::IndexOf(VessaSphereModels model) const {
    const auto found = std::ranges::find(models, model);
    return found == models.end() ? -1 : static_cast<int>(found - models.begin());
}

int SphereProgression::PriceOf(VessaSphereModels model) const {
    const int index = IndexOf(model);
    return index < 0 ? 0 : prices[index];
}

int SphereProgression::MaxDiscountOf(VessaSphereModels model) const {
    const int price = PriceOf(model);
    if (price == 0 || price >= lowestPriceWithoutDiscount) return 0;
    const float share = discountShareByTier[EconomySettings::GetSphereTier(model)];
    // Cop at 88,000 in tier 2 gives 8,800. Ball8 at 100 in tier 0 gives 50, raised to 100, its
    // full price.
    return std::max(Math::RoundToInt(static_cast<float>(price) * share), leastDiscount);
}

}  // namespace Vessa
