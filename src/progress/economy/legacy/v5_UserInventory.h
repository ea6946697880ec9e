#pragma once

#include <array>

#include "progress/economy/legacy/LevelBook.h"
#include "progress/economy/legacy/SecuredInventory.h"

namespace VessaV5 {

using v5_UserLevelData = Vessa::LevelResult;

/// The fifth format of the inventory, in which coins bought levels and ball tiers.
class v5_UserInventory : public Vessa::SecuredInventory<v5_UserInventory>, public Vessa::LevelBook<v5_UserLevelData> {
public:
    static constexpr int classVersion = 5;
    static constexpr std::string_view defaultInventoryFile = "v5/UserInventory";

    v5_UserInventory();

    void Describe(Engine::Fields& fields);
    /// Reads a version-4 text, and works out the coins and ball tiers that its player would have had.
    void ConvertFromPreviousVersion(std::string_view json);
    /// Whether nothing was won or bought beyond the defaults.
    bool IsEmpty() const { return Tally() == defaultTally; }

    void AddLevel(int id, int levelVersion) { UnlockLevel(id, levelVersion); }
    int GetCoins() const { return coins; }
    void AddCoins(int amount);
    bool SpendCoins(int amount);
    int GetSpheresCount() const { return static_cast<int>(spheres.size()); }
    int GetHighestSphereTier() const;
    bool HasSphere(int tier) const;
    void ExportSpheres(std::vector<int>& tiers) const { tiers = spheres; }
    void AddSphere(int tier);
    bool SelectSphere(int tier);
    int GetSelectedSphere() const { return selectedSphere; }

    // The prices and rules of this version's design, as the economy's settings still hold them.
    static int GetSphereCost(int tier);
    static int GetLevelCost(int id);
    /// 0 for a level that the settings lack.
    static int GetLevelVersion(int id);
    static int GetSphereTierNeededForLevel(int id);

    std::string playerName;
    int coins = 0;
    std::vector<int> spheres;  // owned tiers, 1 to 5
    int selectedSphere = 0;

private:
    std::array<int, 4> Tally() const { return {coins, GetTotalNumberOfStars(), GetLevelsCount(), GetSpheresCount()}; }

    std::array<int, 4> defaultTally{};
};

}  // namespace VessaV5
