/*
 * Names the tags once as constants, so that code which sets a tag and code which tests it use the
 * same text. The text is not the constant's own name: LEVEL_KEY holds "LevelKey". Each constant is
 * a bare C string, so == between two pointers compares addresses; comparing the text takes
 * std::string_view or strcmp.
 */
#pragma once

/// The tags by which balls and course objects know each other.
namespace Vessa::Tags {

inline constexpr const char* SPAWNPOINT = "Spawnpoint";
inline constexpr const char* FINISH = "Finish";
inline constexpr const char* START = "Start";
inline constexpr const char* COLLECTABLE = "Collectable";
inline constexpr const char* LEVEL_KEY = "LevelKey";
inline constexpr const char* LEVEL_STAR = "LevelStar";
inline constexpr const char* POWER_BOMB = "PowerBomb";
inline constexpr const char* EXPLOSIVE = "Explosive";
inline constexpr const char* BONUSLEVEL = "BonusLevel";
inline constexpr const char* COIN_CHEST_TARGET = "CoinChestTarget";
inline constexpr const char* RVTICKET = "RVTicket";
inline constexpr const char* COINPOT = "CoinPot";
inline constexpr const char* CLOVERLEAF = "CloverLeaf";
inline constexpr const char* CARDSPACK = "CardsPack";
inline constexpr const char* SLOTMACHINE = "SlotMachine";
inline constexpr const char* SEASON_ITEM = "SeasonItem";
inline constexpr const char* SEASON_PACK = "SeasonPack";
inline constexpr const char* PICKGAMECARDS = "PickGameCards";
// Begins with the whole text of SPAWNPOINT, so only a comparison of full strings tells the two
// apart; a prefix test for "Spawnpoint" would accept both.
inline constexpr const char* SPAWNPOINT_COLLECTABLE = "SpawnpointCollectable";
inline constexpr const char* TUTORIAL = "Tutorial";
inline constexpr const char* SLIPPERY = "Slippery";
inline constexpr const char* PIPE = "Pipe";
inline constexpr const char* PLAYER = "Player";
inline constexpr const char* PVPBALL = "PVPBall";
inline constexpr const char* PUSHBOX = "PushBox";
inline constexpr const char* PUSHBALL = "PushBall";
inline constexpr const char* LOW_COLLISION = "LowCollision";
// The spelling is part of the value, so text written elsewhere has to repeat it.
inline constexpr const char* ROULLETE = "Roullete";
inline constexpr const char* BONUSPORTALPLATFORM = "BonusPortalPlatform";
inline constexpr const char* HARDCORE_SECTION = "HardcoreSection";
inline constexpr const char* TARGETS = "Targets";

}  // namespace Vessa::Tags
