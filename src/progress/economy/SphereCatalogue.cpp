/*
 * Lists the balls of the collection with their prices and answers questions about their tier, cost
 * and kind. A ball's tier follows from its index in the list, not from its price. The lookup by
 * model finds the index and passes it to the lookup by index, which GetSpheresForTier uses for its
 * filter.
 */
#include "progress/economy/SphereCatalogue.h"

#include <algorithm>
#include <array>

#include "progress/seasons/SeasonDetails.h"

namespace Vessa::EconomySettings {
namespace {

using enum VessaSphereModels;

// Inserting or moving an entry shifts the tiers and the collection's order. Prices need not rise:
// Flash costs less than Plasma before it.
constexpr auto offers = std::to_array<SphereOffer>({
    {Tarvik, 0},
    {Ball8, 100},
    {Apple, 250},
    {OldBall, 0},
    {Baseball, 500},
    {Candy, 850},
    {Football, 1250},
    {Melon, 1500},
    {Flower, 1600},
    {Tomato, 1800},
    {Ameoba, 2000},
    {Cookie, 2300},
    {Basketball, 2600},
    {Puffer, 2800},
    {Astro, 2900},
    {Pixel, 3200},
    {SoccerBall, 4000},
    {Disco, 5000},
    {Hamburger, 6000},
    {Eyeball, 8000},
    {Marble, 9000},
    {Lollipop, 11'000},
    {Cake, 12'000},
    {Chinese, 14'000},
    {RoboBall, 22'000},
    {Soda, 23'000},
    {Money, 24'000},
    {Dragon, 28'000},
    {SocialMedia, 0},
    {Knot, 29'000},
    {Pumpkin, 36'000},
    {OilSpill, 42'000},
    {WreckingBall, 48'000},
    {Cat, 53'000},
    {Cop, 88'000},
    {Bomb, 111'000},
    {Cipcip, 120'000},
    {Planet, 150'000},
    {Atom, 220'000},
    {Plasma, 260'000},
    {Flash, 200'000},
    {Skull, 300'000},
    {RoboBall2, 400'000},
    {Logo, 500'000},
    {Bling, 1'000'000},
    {Million2, 2'000'000},
    {Million5, 5'000'000},
    {Million10, 10'000'000},
    {Boss, 0},
});

// Index 12 is Basketball and index 34 is Cop, so the tiers hold indices 0 to 11, 12 to 33, and 34
// to the end.
constexpr int firstIndexOfTier1 = 12;
constexpr int firstIndexOfTier2 = 34;

constexpr std::array sphereCost{0, 1000, 2500, 5000, 8000};

constexpr std::array specialSpheres{ChristmasGlobe, Boss,       Halloween, Earth,     RingsMaster, EasterBunny,
                                    RoadTrip,       July4,      BeachBall, PaperBall, Turkey,      SocialMedia,
                                    Penguin,        HeartArrow, Bumblebee, Octopus};

}  // namespace

constinit const std::span<const SphereOffer> spheresProgressionCollection{offers};

int GetSphereTier(VessaSphereModels model) {
    // For an unlisted ball, find gives the end, whose index equals the size and so yields tier 0.
    // Tier 0 therefore does not prove that a ball is listed.
    return GetSphereTier(static_cast<int>(std::ranges::find(offers, model, &SphereOffer::model) - offers.begin()));
}

int GetSphereTier(int index) {
    if (index < firstIndexOfTier1 || index >= std::ssize(offers)) return 0;
    return index < firstIndexOfTier2 ? 1 : 2;
}

std::vector<VessaSphereModels> GetSpheresForTier(int tier) {
    std::vector<VessaSphereModels> models;
    for (const SphereOffer& offer : offers) {
        if (GetSphereTier(offer.model) == tier) models.push_back(offer.model);
    }
    return models;
}

int GetSphereCost(int tier) {
    // Tier 1 gives 0 and tier 5 gives 8000. For a tier outside 1 to 5, at throws; these are not
    // the tiers of GetSphereTier.
    return sphereCost.at(static_cast<size_t>(tier - 1));
}

bool IsSpecialSphere(VessaSphereModels model) {
    // The current season's prize counts as well, so the answer for a ball can change with the
    // season.
    return SeasonDetails::IsCurrentPrize(model) || std::ranges::find(specialSpheres, model) != specialSpheres.end();
}

}  // namespace Vessa::EconomySettings
