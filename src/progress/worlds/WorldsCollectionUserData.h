#pragma once

#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"

namespace Engine {
class Fields;
}

namespace Vessa {

/// The player's cards of one world.
struct WorldUserData {
    void Describe(Engine::Fields& fields);

    bool isUnlocked = false;
    int cardsCount = 0;  // it keeps counting after the unlock
    int cardsOffer = 0;  // what the pending wildcard would give
};

/// The stored state of the worlds collection. Only its manager changes it.
struct WorldsCollectionUserData {
    static constexpr std::string_view storageKey = "WDSCOLL_DATA";

    void Describe(Engine::Fields& fields);
    /// Reads the stored record, as UserPrefs::LoadRecord: false when any of it could not be used.
    bool Load();
    void Save();
    /// Whether it holds this season's worlds, and every index and count in it is in range.
    bool IsSound() const;

    // World indices, ascending.
    std::vector<int> GetUnlockedWorlds() const { return WorldsWhere(true); }
    std::vector<int> GetLockedWorlds() const { return WorldsWhere(false); }
    int GetUnlockedWorldsCount() const { return static_cast<int>(GetUnlockedWorlds().size()); }
    int GetTotalCards() const;

    int season = 1;
    bool seasonPresented = true;
    bool ftuePresented = false;  // the wildcard's tutorial is over
    bool initialized = false;
    int packsVariant = 0;
    int lastWildcardPack = 0;  // `openedPacksCount` just after the last pack with a wildcard
    int openedPacksCount = 0;
    int unopenedPacksCount = 0;
    int freeUnopenedPacksCount = 0;
    int lastMilestoneIndexClaimed = -1;
    Engine::DateTime lastCardsPackClaimTime;
    int currentWorld = 0;
    std::vector<WorldUserData> worlds;

private:
    std::vector<int> WorldsWhere(bool isUnlocked) const;
};

}  // namespace Vessa
