/*
 * Turns the player's inventory value or last unlocked level into random prize sizes. The four coin
 * functions differ only in the CoinRule they pass to Draw; the two ticket functions work from the
 * level instead. Nothing is kept between calls.
 */
#include "flow/hub/RewardAmounts.h"

#include "engine/core/Random.h"

namespace Vessa::RewardAmounts {
namespace {

using Engine::Random::Range;

struct CoinRule {
    float leastShare;
    float mostShare;
    int lowestCap;
    int highestCap;
    /// A share below the threshold pays `floor`.
    int threshold;
    // Paid as it stands, without the divisor.
    int floor;
    int divisor = 1;
};

/// Until this level the worlds' ticket prizes are the smallest.
constexpr int firstScaledLevel = 21;

int ToTens(float amount) {
    return Math::RoundToInt(amount * 0.1f) * 10;
}

int Draw(const CoinRule& rule, int inventoryValue) {
    const auto value = static_cast<float>(inventoryValue);
    const int share = ToTens(Range(value * rule.leastShare, value * rule.mostShare));
    const int cap = Range(rule.lowestCap, rule.highestCap);
    // For a coin pot and an inventory value of 50,000 the share lies between 500 and 2,500: 800 is
    // below the threshold and gives 100, while 2,000 gives 2,000 / 10 = 200.
    return share < rule.threshold ? rule.floor : std::min(share, cap) / rule.divisor;
}

}  // namespace

int RewardedCoins(int inventoryValue) {
    return Draw({0.05f, 0.10f, 15000, 25000, 100, 100}, inventoryValue);
}

int CoinPotCoins(int inventoryValue) {
    return Draw({0.01f, 0.05f, 4000, 7000, 1000, 100, 10}, inventoryValue);
}

int WorldPrizeCoins(int inventoryValue) {
    return Draw({0.01f, 0.03f, 10000, 20000, 1000, 1000}, inventoryValue);
}

int ChestCoins(int inventoryValue) {
    return Draw({0.05f, 0.15f, 3000, 8000, 100, 100}, inventoryValue);
}

int WorldPrizeTickets(int lastUnlockedLevel) {
    constexpr int least = 10;
    const int tickets =
        lastUnlockedLevel < firstScaledLevel ? least : ToTens(static_cast<float>(Range(20, lastUnlockedLevel + 10)));
    // The upper bound is drawn too, in tens from 50 up, so the 10 tickets of the early levels pass
    // unchanged.
    return Math::Clamp(tickets, least, 10 * Range(5, 10));
}

int WorldPrizeRVTickets(int lastUnlockedLevel) {
    return lastUnlockedLevel < firstScaledLevel ? 2 : Range(2, 5);
}

}  // namespace Vessa::RewardAmounts
