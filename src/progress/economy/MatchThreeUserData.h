#pragma once

#include <string_view>
#include <vector>

#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Fields;
}

namespace Vessa {

/// The match-three game's state, kept between games and across restarts.
struct MatchThreeUserData {
    enum class PrizeType { coins, tickets, adskips, ball, coinBig };

    static constexpr std::string_view storageKey = "M3Data";

    /// A new record with the stored one over it.
    static MatchThreeUserData GetInstance();

    void Describe(Engine::Fields& fields);
    void Load();
    void Save();
    int GetUnlockedItemsCount() const { return static_cast<int>(currentUnlockedItems.size()); }
    void ResetCurrentGame();

    int gamesPlayed = 0;
    std::vector<int> currentUnlockedItems;  // the lockers opened in this game
    int amountCoins = 0;
    int amountCoinsBig = 0;
    int amountTickets = 0;
    int amountRVTickets = 0;
    VessaSphereModels prizeSphere = VessaSphereModels::none;
};

}  // namespace Vessa
