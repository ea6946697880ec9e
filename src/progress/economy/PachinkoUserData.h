#pragma once

#include <string_view>
#include <vector>

#include "foundation/game/VessaSphereModels.h"

namespace Engine {
class Fields;
}

namespace Vessa {

/// The pachinko game's state, kept between games and across restarts.
struct PachinkoUserData {
    enum class PrizeType { Ball, Coins, Tickets, RVTickets };

    static constexpr std::string_view storageKey = "PachinkoData";
    static constexpr int prizesCount = 2;
    static constexpr int targetsCount = 5;

    /// A new record with the stored one over it.
    static PachinkoUserData GetInstance();

    void Describe(Engine::Fields& fields);
    /// Leaves every list of prizes and targets at its proper length.
    void Load();
    void Save();
    bool AllPrizesCollected() const;
    int GetTargetsHitsSum() const;

    int gamesPlayed = 0;
    int allPrizesWonCount = 0;
    int ballsDropped = 0;  // in this game
    VessaSphereModels prizeSphere = VessaSphereModels::none;
    std::vector<int> prizesHits = std::vector(prizesCount, 0);
    std::vector<PrizeType> prizesTypes = std::vector(prizesCount, PrizeType::Coins);
    std::vector<bool> prizesCollected = std::vector(prizesCount, true);
    std::vector<int> targetsHits = std::vector(targetsCount, 0);
    std::vector<int> targetsCoins = std::vector(targetsCount, 0);
    int piggyCoins = 0;
    std::vector<PrizeType> piggyPrizes;
};

}  // namespace Vessa
