#pragma once

#include <array>
#include <span>

#include "foundation/game/VessaSphereModels.h"
#include "progress/worlds/WorldName.h"

/// The fixed tables of the worlds collection's current season. A "world index" is a place in `worldProgression`.
namespace Vessa::WorldsCollectionSettings {

enum class PrizeType { None = -1, Sphere, Coins, Tickets, RVTickets };

inline constexpr int season = 2;
inline constexpr int cardsPerPack = 4;
/// A world index for each card, or `wildcard`.
using Pack = std::array<int, cardsPerPack>;
inline constexpr int wildcard = -1;

inline constexpr std::array worldProgression{WorldName::Default, WorldName::City,   WorldName::Blocks,
                                             WorldName::Pirate,  WorldName::Circus, WorldName::Neon,
                                             WorldName::Space,   WorldName::Toilet, WorldName::Western};
inline constexpr int worldsCount = worldProgression.size();

// By world index.
inline constexpr std::array worldsCardsNeeded{0, 5, 5, 10, 10, 15, 15, 20, 20};
/// The cards that a wildcard offers for a locked world.
inline constexpr std::array worldCardsMaxOffer{1, 1, 1, 2, 2, 2, 2, 2, 2};
/// The packs after which the fixed cards alone complete a world.
inline constexpr std::array worldUnlockPacks{0, 3, 5, 11, 19, 30, 43, 58, 75};

/// The world index that each item of the worlds screen shows.
inline constexpr std::array worldCollectionPlacement{0, 2, 1, 4, 3, 5, 6, 8, 7};

inline constexpr std::array prizesSpheres{VessaSphereModels::W_Sphere_City,   VessaSphereModels::W_Sphere_Blocks,
                                          VessaSphereModels::W_Sphere_Pirate, VessaSphereModels::W_Sphere_Circus,
                                          VessaSphereModels::W_Sphere_Neon,   VessaSphereModels::W_Sphere_Space,
                                          VessaSphereModels::W_Sphere_Toilet, VessaSphereModels::W_Sphere_Western};
inline constexpr int prizesCount = prizesSpheres.size();
inline constexpr int milestonesPerPrize = 3;
inline constexpr int noMilestone = -1;

/// For each prize, the card totals that pay coins, tickets of some kind, and the ball.
inline constexpr std::array prizesMilestonesTotalCardsNeeded{
    noMilestone, noMilestone, 15,   //
    26,          38,          45,   //
    62,          82,          95,   //
    118,         142,         160,  //
    182,         210,         240,  //
    270,         302,         340,  //
    370,         402,         440,  //
    470,         502,         540,
};

/// The sequences of packs that a player may be given to follow.
extern const std::span<const std::span<const Pack>> packsContentVariants;

int GetPacksCount(int variant = 0);
/// A pack's fixed cards, with `wildcard` in its open slots. Past the table all slots are open.
Pack GetPack(int packIndex, int variant = 0);
/// Checks the packs against the tables above and what the tutorial needs, and logs the first fault.
bool ValidatePacksVariantsContent();

// A prize index outside the table gives none, or `noMilestone`.
VessaSphereModels GetPrizeSphereModel(int prizeIndex);
PrizeType GetPrizeMilestone1Type(int prizeIndex);
PrizeType GetPrizeMilestone2Type(int prizeIndex);
int GetPrizeMilestone1TotalCardsNeeded(int prizeIndex);
int GetPrizeMilestone2TotalCardsNeeded(int prizeIndex);
int GetPrizeSphereTotalCardsNeeded(int prizeIndex);
/// Where a card total lies on a prize's bar; -1 past its end. A negative index means the bar that holds the total.
float GetPrizeProgress01(int totalCardsAmount, int prizeIndex);

}  // namespace Vessa::WorldsCollectionSettings
