#pragma once

#include <map>
#include <string>

#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/LeaderboardStoredData.h"

/// The tournament's leaderboard. Every entry but the player's is made up on the device, when it is first asked for.
/// No scene component shows the board to developers: one that only removed itself from its scene as it was made
/// would add nothing. The stored record "LeaderData" shows it whole.
namespace Vessa::LeaderboardData {

/// The size of the top of the board, whose rivals gain stars and change places.
int SimulateTopCount();
int UserPosition();
int UserStars();

/// Empties the board for a new tournament, and saves it.
void ResetLeaderboardPlayers();
void Save();
/// Forgets the rivals below the top that are well behind the player.
void CleanUp();

/// Places the player by their stars and gives the position. A forced position below 1 means none.
int GetUserPosition(int playerStars, int forcedPosition);
/// Stars that suit a rival so many places from the player.
int CalculateStarsForPosition(int position, int playerPosition, int playerStars);

int GetPlayersCount();
bool ContainsPosition(int position);
/// Makes up a rival for an empty position.
void CheckPosition(int position);
void CheckTopPosition(int position, int playerPosition, int playerStars);
std::string GetPlayerNameForPosition(int position);
VessaSphereModels GetPlayerSphereForPosition(int position);
int GetPlayerStarsForPosition(int position);

/// The rivals on the board, by position.
const std::map<int, LeaderboardStoredData::Rival>& Players();

/// False when either position is empty.
bool SwapPlayers(int position1, int position2);
void ScramblePlayers();
/// Empties a position by moving its rival, and all up to the next gap, one place down.
void AdvanceAllFromPosition(int position);

}  // namespace Vessa::LeaderboardData
