#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "progress/worlds/WorldsCollectionSettings.h"
#include "progress/worlds/WorldsCollectionUserData.h"

namespace Vessa {

class Economy;

/// The worlds card collection: the current world, the packs and their cards, and the walk along the prizes.
/// Every change is saved to the settings store at once.
class WorldsCollectionManager final : public Engine::Component {
public:
    using Pack = WorldsCollectionSettings::Pack;
    using PrizeType = WorldsCollectionSettings::PrizeType;

    static Engine::Ref<WorldsCollectionManager> Create();
    void Init();
    /// Starts the collection anew when the record is unused, of another season, or unsound.
    void CheckUserData();

    int GetCurrentWorld() const { return userData.currentWorld; }
    WorldName GetCurrentWorldName() const { return WorldsCollectionSettings::worldProgression[GetCurrentWorld()]; }
    /// The id of the environment and the level theme.
    std::string GetCurrentWorldID() const;
    void SetCurrentWorld(int worldIndex);
    const WorldUserData& GetWorldUserData(int worldIndex) const { return userData.worlds.at(worldIndex); }
    std::vector<WorldName> GetUnlockedWorlds() const;
    int GetUnlockedWorldsCount() const { return userData.GetUnlockedWorldsCount(); }
    int GetUserTotalCards() const { return userData.GetTotalCards(); }
    /// Whether the wildcard's tutorial is still ahead.
    bool IsFTUE() const { return !GetWorldUserData(1).isUnlocked && !userData.ftuePresented; }
    void OnFTUEComplete();
    bool IsSeasonPresented() const { return userData.seasonPresented; }
    void MarkSeasonPresented();

    void AddUnopenedPack(bool isFree);
    int GetOpenedPacksCount() const { return userData.openedPacksCount; }
    int GetUnopenedPacksCount() const { return userData.unopenedPacksCount; }
    Engine::TimeSpan GetTimeSinceLastCardsPackClaim() const;
    /// Saved with the pack that the claim adds next.
    void OnCardPackClaim();
    /// Deals the next pack, with one wildcard at most, without counting it.
    Pack GetNextCardPack(bool allowWildcard) const;
    /// Counts an opened pack. Gives whether it was a free one.
    bool ApplyCardPack(const Pack& pack);
    /// Spends the pending wildcard on one world. Gives the cards added.
    int ApplyOfferCards(int worldIndex);
    void ResetOfferCards();
    /// Unlocks the first world that has its cards. Gives its index, or -1.
    int TryUnlockWorld();

    bool IsPrizeAvailable() const { return NextMilestoneIndex() < milestonesCount; }
    /// Whether the next milestone is reached. It steps over milestones that do not exist.
    bool HasUnclaimedPrizes();
    /// 1 or 2 for the small milestones, 3 for the ball.
    int GetNextUnclaimedMilestone() const {
        return NextMilestoneIndex() % WorldsCollectionSettings::milestonesPerPrize + 1;
    }
    PrizeType GetNextUnclaimedType() const;
    /// Paying the prize is the caller's task.
    void ClaimPrize();
    int GetCurrentPrizeIndex() const { return NextMilestoneIndex() / WorldsCollectionSettings::milestonesPerPrize; }
    VessaSphereModels GetCurrentPrizeSphere() const;
    PrizeType GetCurrentPrizeMilestone1Type() const;
    PrizeType GetCurrentPrizeMilestone2Type() const;
    int GetPreviousPrizeTotalCardsNeeded() const;
    int GetCurrentPrizeTotalCardsNeeded() const;
    int GetCurrentPrizeMilestone1TotalCardsNeeded() const;
    int GetCurrentPrizeMilestone2TotalCardsNeeded() const;
    bool IsCurrentPrizeMilestone1Claimed() const { return GetNextUnclaimedMilestone() > 1; }
    bool IsCurrentPrizeMilestone2Claimed() const { return GetNextUnclaimedMilestone() > 2; }
    float GetCurrentPrizeMilestone1Position() const;
    float GetCurrentPrizeMilestone2Position() const;
    float GetCurrentPrizeUserPosition() const;
    std::vector<VessaSphereModels> GetClaimedPrizeSpheres() const;
    int GetClaimedPrizeSpheresCount() const { return GetCurrentPrizeIndex(); }
    // As analytics count them: without the first prize's two missing milestones.
    static int GetTotalMilestones() { return milestonesCount - missingMilestones; }
    int GetCurrentMilestoneNumber() const;

    /// Opens enough packs to finish the collection, granting the prize balls but not the other prizes.
    void Debug_FinishWorldsCollection(Economy& economy);

    /// The debug menu's override of the world id; empty for none. Choosing a world clears it.
    std::string debugForcedWorldID;

private:
    static constexpr int milestonesCount = WorldsCollectionSettings::prizesMilestonesTotalCardsNeeded.size();
    static constexpr int missingMilestones = 2;

    void ResetUserData(bool seasonPresented, bool ftuePresented);
    int NextMilestoneIndex() const { return userData.lastMilestoneIndexClaimed + 1; }
    bool EarnsWildcard(const Pack& fixedCards) const;

    WorldsCollectionUserData userData;
};

}  // namespace Vessa
