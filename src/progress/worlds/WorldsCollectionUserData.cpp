/*
 * Describes, stores and checks the record of the worlds collection. Load and Save pass the whole
 * struct to UserPrefs, and the Describe methods list its fields with their allowed ranges. IsSound
 * then checks what a range on a single field can't express, such as the number of worlds. The
 * remaining methods derive totals and lists from `worlds`, so no second count has to be kept in
 * step.
 */
#include "progress/worlds/WorldsCollectionUserData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "foundation/storage/StoredRecord.h"
#include "progress/worlds/WorldsCollectionSettings.h"

namespace Vessa {
namespace {

/// Far more packs or cards than anyone can collect, and few enough to add up.
constexpr int implausibleCount = 100'000'000;

// The size is signed, so that a negative index compares as negative.
bool IsIndex(int index, std::ptrdiff_t size) {
    return index >= 0 && index < size;
}

// The limit itself is already too much, which matches the `implausibleCount - 1` of the ranges
// below.
bool IsCount(int count) {
    return IsIndex(count, implausibleCount);
}

}  // namespace

// The strings name the values in the stored record, so renaming one would lose what players have
// saved under it.
void WorldUserData::Describe(Engine::Fields& fields) {
    const Engine::Range counts{0, implausibleCount - 1};
    fields("isUnlocked", isUnlocked)("cardsCount", cardsCount, counts)("cardsOffer", cardsOffer, counts);
}

void WorldsCollectionUserData::Describe(Engine::Fields& fields) {
    using namespace WorldsCollectionSettings;
    const Engine::Range counts{0, implausibleCount - 1};
    fields("season", season)("seasonPresented", seasonPresented)("ftuePresented", ftuePresented);
    // Subtracting 1.0 turns the unsigned size into a floating-point bound, the last valid index.
    fields("initialized", initialized)("packsVariant", packsVariant, {0, std::size(packsContentVariants) - 1.0});
    fields("lastWildcardPack", lastWildcardPack, counts)("openedPacksCount", openedPacksCount, counts);
    fields("unopenedPacksCount", unopenedPacksCount, counts)("freeUnopenedPacksCount", freeUnopenedPacksCount, counts);
    // -1 is valid and means that no milestone has been claimed.
    fields("lastMilestoneIndexClaimed", lastMilestoneIndexClaimed,
           {-1, std::size(prizesMilestonesTotalCardsNeeded) - 1.0});
    fields("lastCardsPackClaimTime", lastCardsPackClaimTime, Engine::fromZero);
    // `worlds` has no limit on its length here; IsSound checks that.
    fields("currentWorld", currentWorld, {0, worldsCount - 1.0})("worlds", worlds);
}

bool WorldsCollectionUserData::Load() {
    return UserPrefs::LoadRecord(storageKey, *this);
}

void WorldsCollectionUserData::Save() {
    UserPrefs::SaveRecord(storageKey, *this);
}

bool WorldsCollectionUserData::IsSound() const {
    using namespace WorldsCollectionSettings;
    const auto hasSoundCards = [](const WorldUserData& world) {
        return IsCount(world.cardsCount) && IsCount(world.cardsOffer);
    };
    // The length is tested first, since front() must not be called on an empty list. The season
    // and `initialized` are not looked at; CheckUserData tests them before it asks.
    return std::ssize(worlds) == worldsCount && worlds.front().isUnlocked &&
           std::ranges::all_of(worlds, hasSoundCards) && IsIndex(currentWorld, worldsCount) &&
           IsIndex(packsVariant, std::ssize(packsContentVariants)) &&
           (lastMilestoneIndexClaimed == -1 ||
            IsIndex(lastMilestoneIndexClaimed, std::ssize(prizesMilestonesTotalCardsNeeded))) &&
           std::ranges::all_of(
               std::array{lastWildcardPack, openedPacksCount, unopenedPacksCount, freeUnopenedPacksCount}, IsCount);
}

int WorldsCollectionUserData::GetTotalCards() const {
    int total = 0;
    for (const WorldUserData& world : worlds) {
        // Nine worlds just under the limit add up to about 900 million, which still fits an int.
        total += world.cardsCount;
    }
    return total;
}

// Going through the worlds in order keeps the indices ascending, which makes TryUnlockWorld pick
// the earliest world.
std::vector<int> WorldsCollectionUserData::WorldsWhere(bool isUnlocked) const {
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(worlds); ++index) {
        if (worlds[index].isUnlocked == isUnlocked) indices.push_back(index);
    }
    return indices;
}

}  // namespace Vessa
