/*
 * Holds the season's pack sequence and answers lookups in the tables of packs and prizes. The
 * fixed cards set the pace at which worlds unlock, while open slots are left for the manager to
 * fill. ValidatePacksVariantsContent replays each sequence to check that pace against the tables,
 * stopping at the first fault. The prize functions all turn a prize index into a place in one flat
 * list of card totals, and GetPrizeProgress01 builds the bars from those totals.
 */
#include "progress/worlds/WorldsCollectionSettings.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vessa::WorldsCollectionSettings {
namespace {

constexpr int o = wildcard;  // an open slot, filled when the pack is dealt

// clang-format off
constexpr auto packsOfSeason2 = std::to_array<Pack>({
    {1, 2, 3, 1}, {1, 1, 2, o}, {2, 3, 1, 3}, {o, 4, 2, o}, {2, 3, o, o},
    {3, o, 5, 3}, {6, 3, 4, o}, {3, o, o, 8}, {o, o, 3, 4}, {5, 4, o, o},
    {o, o, 6, 3}, {5, 4, o, o}, {o, o, 6, 5}, {4, o, o, 4}, {o, 5, 4, o},
    {8, o, o, 5}, {6, 4, o, o}, {o, o, 5, 8}, {o, 6, 4, o}, {5, o, 7, o},
    {o, 6, o, 5}, {7, 8, o, 6}, {o, o, 5, o}, {7, 6, o, 8}, {o, 5, o, o},
    {o, 7, o, 5}, {6, o, 5, 8}, {o, o, 7, o}, {8, o, 5, o}, {5, o, o, o},
    {o, o, o, 7}, {o, 6, 8, o}, {7, o, o, 6}, {o, o, 7, o}, {7, o, o, o},
    {8, o, 6, o}, {o, 7, o, o}, {6, o, o, o}, {o, o, 7, 8}, {o, o, o, o},
    {o, 6, o, o}, {7, o, o, o}, {6, o, 7, o}, {8, o, o, o}, {o, o, o, o},
    {o, o, 7, o}, {o, o, o, o}, {7, o, o, 8}, {o, o, o, o}, {o, o, o, 7},
    {o, o, o, o}, {o, 7, 8, o}, {o, o, o, o}, {o, o, 7, o}, {o, o, o, o},
    {8, 7, o, o}, {o, o, o, o}, {o, 7, o, o}, {o, o, o, o}, {o, o, o, 8},
    {o, o, o, o}, {o, o, o, o}, {o, o, o, o}, {8, o, o, o}, {o, o, o, o},
    {o, o, o, o}, {o, 8, o, o}, {o, o, o, o}, {o, o, o, 8}, {o, o, o, o},
    {o, o, o, o}, {o, 8, o, o}, {o, o, o, o}, {o, o, o, o}, {o, o, o, 8},
});
// clang-format on

constexpr std::array<std::span<const Pack>, 1> variants{packsOfSeason2};

bool IsPrize(int prizeIndex) {
    return prizeIndex >= 0 && prizeIndex < prizesCount;
}

// Steps 0 and 1 are the small milestones and step 2 is the ball. Prize 1 at step 2 is entry 1 * 3
// + 2 = 5, a total of 45.
int CardsNeeded(int prizeIndex, int step) {
    return IsPrize(prizeIndex) ? prizesMilestonesTotalCardsNeeded[prizeIndex * milestonesPerPrize + step] : noMilestone;
}

/// After how many packs the fixed cards alone complete a world; 0 when they never do.
int CountPacksToUnlock(std::span<const Pack> packs, int world) {
    std::ptrdiff_t cards = 0;
    for (int opened = 1; opened <= std::ssize(packs); ++opened) {
        // World 1 needs 5 cards: the first three packs hold 2, 2 and 1 of them, so the result is
        // 3, as `worldUnlockPacks` says.
        cards += std::ranges::count(packs[opened - 1], world);
        if (cards >= worldsCardsNeeded[world]) return opened;
    }
    return 0;
}

/// What is wrong with a variant; empty when nothing is.
std::string FindFault(std::span<const Pack> packs) {
    if (std::ranges::count(packs[0], wildcard) > 0) return "Wildcard present pack 0 (FTUE affected)";
    // The manager grants a wildcard on this pack without further conditions, but can only place it
    // in an open slot.
    if (std::ranges::count(packs[1], wildcard) == 0) return "Wildcard not present pack 1 (FTUE affected)";
    for (int world = 0; world < worldsCount; ++world) {
        // World 0 needs no cards and is skipped, as the count would give 1 for it against the
        // table's 0. Completing a world too early is a fault as well as too late.
        if (worldsCardsNeeded[world] > 0 && CountPacksToUnlock(packs, world) != worldUnlockPacks[world]) {
            return fmt::format("Not enough cards for world index {} in the first {} packs", world,
                               worldUnlockPacks[world]);
        }
    }
    return {};
}

}  // namespace

// Set at compile time, so that initialisers of other statics can already read it.
constinit const std::span<const std::span<const Pack>> packsContentVariants{variants};

int GetPacksCount(int variant) {
    return static_cast<int>(variants.at(variant).size());
}

Pack GetPack(int packIndex, int variant) {
    // Pack indices run from 0 to 74 in this sequence, so index 75 gives four open slots.
    // GetPacksCount throws on an unknown variant, which is why the plain indexing after it is in
    // range.
    return packIndex >= 0 && packIndex < GetPacksCount(variant) ? variants[variant][packIndex] : Pack{o, o, o, o};
}

bool ValidatePacksVariantsContent() {
    for (size_t variant = 0; variant < variants.size(); ++variant) {
        if (const std::string fault = FindFault(variants[variant]); !fault.empty()) {
            Engine::Log::Error("(Pack Variant {}) {}", variant, fault);
            return false;
        }
    }
    return true;
}

VessaSphereModels GetPrizeSphereModel(int prizeIndex) {
    return IsPrize(prizeIndex) ? prizesSpheres[prizeIndex] : VessaSphereModels::none;
}

PrizeType GetPrizeMilestone1Type(int prizeIndex) {
    return IsPrize(prizeIndex) ? PrizeType::Coins : PrizeType::None;
}

PrizeType GetPrizeMilestone2Type(int prizeIndex) {
    if (!IsPrize(prizeIndex)) return PrizeType::None;
    // The kind of ticket alternates: prizes 0, 2, 4 and 6 give RVTickets, the others Tickets.
    return prizeIndex % 2 == 0 ? PrizeType::RVTickets : PrizeType::Tickets;
}

// Gives `noMilestone` for prize 0 too, as its small milestones do not exist.
int GetPrizeMilestone1TotalCardsNeeded(int prizeIndex) {
    return CardsNeeded(prizeIndex, 0);
}

int GetPrizeMilestone2TotalCardsNeeded(int prizeIndex) {
    return CardsNeeded(prizeIndex, 1);
}

int GetPrizeSphereTotalCardsNeeded(int prizeIndex) {
    return CardsNeeded(prizeIndex, 2);
}

float GetPrizeProgress01(int totalCardsAmount, int prizeIndex) {
    if (prizeIndex < 0) {
        prizeIndex = 0;
        // A total equal to a ball's belongs to the next bar: 45 goes to the bar from 45 to 95, at
        // 0. The loop ends with an index past the table when the total is 540 or more.
        while (IsPrize(prizeIndex) && GetPrizeSphereTotalCardsNeeded(prizeIndex) <= totalCardsAmount) {
            ++prizeIndex;
        }
    }
    const int upper = GetPrizeSphereTotalCardsNeeded(prizeIndex);
    // Past the table `upper` is only `noMilestone`, so the index is tested as well. With prize 1
    // given by the caller, a total of 45 is at the end of its bar and gives -1.
    if (!IsPrize(prizeIndex) || totalCardsAmount >= upper) return -1.0f;
    const int lower = prizeIndex == 0 ? 0 : GetPrizeSphereTotalCardsNeeded(prizeIndex - 1);
    // A total below the bar counts as its start. For 62 the bar runs from 45 to 95, which gives
    // 17/50 = 0.34.
    return static_cast<float>(std::max(totalCardsAmount - lower, 0)) / static_cast<float>(upper - lower);
}

}  // namespace Vessa::WorldsCollectionSettings
