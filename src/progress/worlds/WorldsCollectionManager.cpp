/*
 * Keeps the player's worlds card collection in `userData` and stores it again as it changes. Init
 * loads the record and CheckUserData repairs or restarts it before other calls rely on it. A pack
 * then goes through GetNextCardPack, which deals it, ApplyCardPack, which counts its cards, and
 * TryUnlockWorld, which turns enough cards into an unlocked world. A wildcard leaves offers on the
 * locked worlds until ApplyOfferCards spends one of them. Prizes are a separate walk:
 * `lastMilestoneIndexClaimed` is the only position stored, and the current prize, its step and its
 * bar are worked out from it.
 */
#include "progress/worlds/WorldsCollectionManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "foundation/storage/StoredRecord.h"
#include "progress/TimeSince.h"
#include "progress/economy/Economy.h"

namespace Vessa {

using namespace WorldsCollectionSettings;

namespace {

/// The pack whose wildcard the tutorial explains.
constexpr int tutorialPack = 1;

// The callers index a list with the result, so the size must not be zero.
int RandomIndex(size_t size) {
    return Engine::Random::Range(0, static_cast<int>(size));
}

}  // namespace

// Init is called here by hand, so the caller gets a manager whose collection is already loaded and
// checked.
Engine::Ref<WorldsCollectionManager> WorldsCollectionManager::Create() {
    const Engine::Ref<WorldsCollectionManager> manager =
        Engine::SceneObject::Create("WorldsCollectionManager").AddComponent<WorldsCollectionManager>();
    manager->GetTransform().SetAsFirstSibling();
    manager->Init();
    return manager;
}

void WorldsCollectionManager::Init() {
    userData = {};
    // A stored collection is read over a new one of this season, so that a field of it that can't be used takes the
    // new one's value instead of starting the whole collection anew: a stored collection was initialised, and is
    // taken for this season's unless it says otherwise.
    if (UserPrefs::HasKey(WorldsCollectionUserData::storageKey)) {
        userData.initialized = true;
        userData.season = season;
        userData.worlds.resize(worldsCount);
        // The first world has to be unlocked even in this fallback, since IsSound rejects a
        // collection without it.
        userData.worlds.front().isUnlocked = true;
    }
    const bool isWhole = userData.Load();
    CheckUserData();
    // Writes the repaired values back, so the same unusable fields are not met again at the next
    // start.
    if (!isWhole) userData.Save();
}

// The order of the tests matters. An unused record has season 1 by default, so testing the season
// first would take a new player for one returning from an older season.
void WorldsCollectionManager::CheckUserData() {
    if (!userData.initialized) {
        // A new player has no season change to be told about, so the season counts as presented.
        ResetUserData(true, false);
    } else if (userData.season != season) {
        // A returning player still has the new season to be shown, but keeps the tutorial's state.
        ResetUserData(false, userData.ftuePresented);
    } else if (!userData.IsSound()) {
        // This comes before the reset, which saves over the same key.
        UserPrefs::SetAside(WorldsCollectionUserData::storageKey, "is inconsistent");
        ResetUserData(true, userData.ftuePresented);
    }
}

void WorldsCollectionManager::ResetUserData(bool seasonPresented, bool ftuePresented) {
    userData = {};
    userData.initialized = true;
    userData.season = season;
    userData.seasonPresented = seasonPresented;
    userData.ftuePresented = ftuePresented;
    // Drawn once and stored, because `openedPacksCount` is a position in this one sequence;
    // changing the variant midway would break the pace of unlocks.
    userData.packsVariant = RandomIndex(packsContentVariants.size());
    userData.worlds.resize(worldsCount);
    // World 0 needs no cards. Having it unlocked also means GetNextCardPack finds at least one
    // world to fill open slots with.
    userData.worlds.front().isUnlocked = true;
    userData.Save();
}

std::string WorldsCollectionManager::GetCurrentWorldID() const {
    return debugForcedWorldID.empty() ? Engine::EnumName(GetCurrentWorldName()) : debugForcedWorldID;
}

void WorldsCollectionManager::SetCurrentWorld(int worldIndex) {
    debugForcedWorldID.clear();
    // The clamp keeps the index valid for `worldProgression`, here 0 to 8. It does not check that
    // the world is unlocked.
    userData.currentWorld = std::clamp(worldIndex, 0, worldsCount - 1);
    userData.Save();
}

std::vector<WorldName> WorldsCollectionManager::GetUnlockedWorlds() const {
    std::vector<WorldName> names;
    for (const int world : userData.GetUnlockedWorlds()) {
        names.push_back(worldProgression[world]);
    }
    return names;
}

void WorldsCollectionManager::OnFTUEComplete() {
    userData.ftuePresented = true;
    userData.Save();
}

void WorldsCollectionManager::MarkSeasonPresented() {
    userData.seasonPresented = true;
    userData.Save();
}

// A free pack is counted in both numbers: the free ones are a part of the unopened ones, not an
// addition to them.
void WorldsCollectionManager::AddUnopenedPack(bool isFree) {
    ++userData.unopenedPacksCount;
    userData.freeUnopenedPacksCount += isFree ? 1 : 0;
    userData.Save();
}

Engine::TimeSpan WorldsCollectionManager::GetTimeSinceLastCardsPackClaim() const {
    return TimeSince(userData.lastCardsPackClaimTime);
}

void WorldsCollectionManager::OnCardPackClaim() {
    userData.lastCardsPackClaimTime = Engine::Clock::UtcNow();
}

// `openedPacksCount` is still the index of the pack being dealt, as ApplyCardPack has not counted
// it yet. The second pack, index 1, therefore earns a wildcard whatever its fixed cards do.
bool WorldsCollectionManager::EarnsWildcard(const Pack& fixedCards) const {
    if (userData.openedPacksCount == tutorialPack) return true;
    const std::vector<int> locked = userData.GetLockedWorlds();
    // A pack whose fixed cards complete a world gets no wildcard. With 4 of 5 cards in world 1,
    // one fixed card of that world is enough to rule it out.
    const bool completesWorld = std::ranges::any_of(locked, [&](int world) {
        const auto cards = std::ranges::count(fixedCards, world);
        return cards > 0 && userData.worlds[world].cardsCount + cards >= worldsCardsNeeded[world];
    });
    // Stops wildcards in two packs running. After one in pack index 1 both counters are 2, so 2 >
    // 2 fails for the next pack; the one after has 3 > 2 and may hold one again.
    return !locked.empty() && !completesWorld && userData.openedPacksCount > userData.lastWildcardPack;
}

// Open slots are drawn at random on each call, so a second call may deal other cards. The pack
// that was shown is the one to pass to ApplyCardPack.
Pack WorldsCollectionManager::GetNextCardPack(bool allowWildcard) const {
    Pack pack = GetPack(userData.openedPacksCount, userData.packsVariant);
    std::vector<int> openSlots;
    for (int slot = 0; slot < cardsPerPack; ++slot) {
        if (pack[slot] == wildcard) openSlots.push_back(slot);
    }
    if (allowWildcard && !openSlots.empty() && EarnsWildcard(pack)) {
        // The slot taken off the list is not filled below, and so stays a wildcard in the pack.
        openSlots.erase(openSlots.begin() + RandomIndex(openSlots.size()));
    }
    const std::vector<int> unlocked = userData.GetUnlockedWorlds();
    for (const int slot : openSlots) {
        // Random cards go only to unlocked worlds. They raise the total that prizes count, but
        // never bring a locked world closer.
        pack[slot] = unlocked[RandomIndex(unlocked.size())];
    }
    return pack;
}

bool WorldsCollectionManager::ApplyCardPack(const Pack& pack) {
    // Counted before the cards are read, so that `lastWildcardPack` includes this pack, as
    // EarnsWildcard expects.
    ++userData.openedPacksCount;
    for (const int card : pack) {
        if (card != wildcard) {
            ++userData.worlds.at(card).cardsCount;
            continue;
        }
        userData.lastWildcardPack = userData.openedPacksCount;
        for (const int world : userData.GetLockedWorlds()) {
            // The offer is set, not added to, so an unspent wildcard does not pile up with the
            // next one.
            userData.worlds[world].cardsOffer = worldCardsMaxOffer[world];
        }
    }
    // Free packs are used up first. With 3 unopened packs of which 1 is free, this leaves 2 and 0
    // and returns true.
    const bool wasFree = userData.freeUnopenedPacksCount > 0;
    // The floor of 0 covers a pack that was applied without being counted as unopened.
    userData.unopenedPacksCount = std::max(userData.unopenedPacksCount - 1, 0);
    userData.freeUnopenedPacksCount -= wasFree ? 1 : 0;
    userData.Save();
    return wasFree;
}

int WorldsCollectionManager::ApplyOfferCards(int worldIndex) {
    WorldUserData& world = userData.worlds.at(worldIndex);
    // Read before ResetOfferCards clears the offers of all worlds, this one included. The cards
    // alone do not unlock the world; that takes a call to TryUnlockWorld.
    const int cards = world.cardsOffer;
    world.cardsCount += cards;
    ResetOfferCards();
    return cards;
}

void WorldsCollectionManager::ResetOfferCards() {
    for (WorldUserData& world : userData.worlds) {
        world.cardsOffer = 0;
    }
    userData.Save();
}

// Unlocks one world per call, the lowest index first, so a caller that wants them all repeats it
// until it gives -1.
int WorldsCollectionManager::TryUnlockWorld() {
    for (const int world : userData.GetLockedWorlds()) {
        if (userData.worlds[world].cardsCount >= worldsCardsNeeded[world]) {
            userData.worlds[world].isUnlocked = true;
            // Any unlock ends the tutorial. This call also saves the unlock itself.
            OnFTUEComplete();
            return world;
        }
    }
    return -1;
}

bool WorldsCollectionManager::HasUnclaimedPrizes() {
    // IsPrizeAvailable comes first to keep the index inside the table. For a new collection the
    // loop claims entries 0 and 1, which do not exist, and stops at entry 2, which needs 15 cards.
    while (IsPrizeAvailable() && prizesMilestonesTotalCardsNeeded[NextMilestoneIndex()] == noMilestone) {
        ClaimPrize();
    }
    return IsPrizeAvailable() && GetUserTotalCards() >= prizesMilestonesTotalCardsNeeded[NextMilestoneIndex()];
}

PrizeType WorldsCollectionManager::GetNextUnclaimedType() const {
    // The ball is the third step, so it is next once both small milestones are claimed. After the
    // last prize the step is 1 again and the type is None.
    if (IsCurrentPrizeMilestone2Claimed()) return PrizeType::Sphere;
    return IsCurrentPrizeMilestone1Claimed() ? GetCurrentPrizeMilestone2Type() : GetCurrentPrizeMilestone1Type();
}

void WorldsCollectionManager::ClaimPrize() {
    // Holds the index at the last entry, 23, the highest that IsSound accepts.
    if (IsPrizeAvailable()) {
        ++userData.lastMilestoneIndexClaimed;
        userData.Save();
    }
}

VessaSphereModels WorldsCollectionManager::GetCurrentPrizeSphere() const {
    return GetPrizeSphereModel(GetCurrentPrizeIndex());
}

PrizeType WorldsCollectionManager::GetCurrentPrizeMilestone1Type() const {
    return GetPrizeMilestone1Type(GetCurrentPrizeIndex());
}

PrizeType WorldsCollectionManager::GetCurrentPrizeMilestone2Type() const {
    return GetPrizeMilestone2Type(GetCurrentPrizeIndex());
}

int WorldsCollectionManager::GetPreviousPrizeTotalCardsNeeded() const {
    // Bars start where the previous ball was paid, and the first one starts at 0.
    return GetCurrentPrizeIndex() == 0 ? 0 : GetPrizeSphereTotalCardsNeeded(GetCurrentPrizeIndex() - 1);
}

int WorldsCollectionManager::GetCurrentPrizeTotalCardsNeeded() const {
    return GetPrizeSphereTotalCardsNeeded(GetCurrentPrizeIndex());
}

int WorldsCollectionManager::GetCurrentPrizeMilestone1TotalCardsNeeded() const {
    return GetPrizeMilestone1TotalCardsNeeded(GetCurrentPrizeIndex());
}

int WorldsCollectionManager::GetCurrentPrizeMilestone2TotalCardsNeeded() const {
    return GetPrizeMilestone2TotalCardsNeeded(GetCurrentPrizeIndex());
}

float WorldsCollectionManager::GetCurrentPrizeMilestone1Position() const {
    // The -1 lets the total pick its own bar. Milestone 26 lies on the bar from 15 to 45, at
    // 11/30.
    return GetPrizeProgress01(GetCurrentPrizeMilestone1TotalCardsNeeded(), -1);
}

float WorldsCollectionManager::GetCurrentPrizeMilestone2Position() const {
    return GetPrizeProgress01(GetCurrentPrizeMilestone2TotalCardsNeeded(), -1);
}

float WorldsCollectionManager::GetCurrentPrizeUserPosition() const {
    // Stays on the current prize's bar even when the total has gone past it, and then gives -1
    // until the prize is claimed.
    return GetPrizeProgress01(GetUserTotalCards(), GetCurrentPrizeIndex());
}

std::vector<VessaSphereModels> WorldsCollectionManager::GetClaimedPrizeSpheres() const {
    // A ball is its prize's last step, so the current prize's index is also the number of balls
    // claimed.
    return {prizesSpheres.begin(), prizesSpheres.begin() + GetClaimedPrizeSpheresCount()};
}

int WorldsCollectionManager::GetCurrentMilestoneNumber() const {
    // Next indices 0 to 2 all give 0, index 3 gives 1, and 24, when all are claimed, gives 22.
    return std::clamp(NextMilestoneIndex() - missingMilestones, 0, GetTotalMilestones());
}

void WorldsCollectionManager::Debug_FinishWorldsCollection(Economy& economy) {
    // A pack has at least three real cards, so 220 packs bring 660 or more, above the last
    // milestone's 540. The fixed cards complete the last world by pack 75.
    constexpr int packsToFinish = 220;
    if (userData.GetLockedWorlds().empty()) return;
    userData.unopenedPacksCount += packsToFinish;
    userData.freeUnopenedPacksCount += packsToFinish;
    while (GetUnopenedPacksCount() > 0) {
        ApplyCardPack(GetNextCardPack(true));
        TryUnlockWorld();
        if (HasUnclaimedPrizes()) {
            // The ball is read before ClaimPrize, which moves on to the next prize.
            if (GetNextUnclaimedType() == PrizeType::Sphere) economy.AquireSphere(GetCurrentPrizeSphere(), 0);
            ClaimPrize();
        }
    }
}

}  // namespace Vessa
