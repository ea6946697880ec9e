/*
 * A new inventory starts from the values in the defaults file, and `Describe` joins the fields of
 * both bases into one record, those of `UserInventoryBase` first.
 */
#pragma once

#include "progress/economy/JsonSettingsManager.h"
#include "progress/economy/legacy/LevelBook.h"
#include "progress/economy/legacy/SecuredInventory.h"

namespace VessaV4 {

using v4_UserLevelData = Vessa::LevelResult;

/// The fourth format of the inventory: the second, with a header and an integrity tag.
struct v4_UserInventory : Vessa::SecuredInventory<v4_UserInventory>, Vessa::SlotInventory<v4_UserLevelData> {
    static constexpr int classVersion = 4;
    static constexpr std::string_view defaultInventoryFile = "v4/UserInventory";

    v4_UserInventory() { Vessa::JsonSettingsManager::Read(defaultInventoryFile, *this); }

    void Describe(Engine::Fields& fields) {
        UserInventoryBase::Describe(fields);
        SlotInventory::Describe(fields);
    }

    int GetLastUnlockedLevelID() const { return GetHighestUnlockedLevelID(); }
    // One star, a second level or a second ball is enough to make the inventory count as used.
    bool IsEmpty() const { return GetTotalNumberOfStars() == 0 && GetLastUnlockedLevelID() == 1 && spheresCount == 1; }
};

}  // namespace VessaV4
