#pragma once

/// Rewards that grow with the player. Coins are a random share of `inventoryValue`, the price of all owned balls,
/// in whole tens and under a random cap. Every call draws anew.
namespace Vessa::RewardAmounts {

int RewardedCoins(int inventoryValue);
/// A number of coins to pick up, each worth ten.
int CoinPotCoins(int inventoryValue);
int WorldPrizeCoins(int inventoryValue);
int ChestCoins(int inventoryValue);

int WorldPrizeTickets(int lastUnlockedLevel);
int WorldPrizeRVTickets(int lastUnlockedLevel);

}  // namespace Vessa::RewardAmounts
