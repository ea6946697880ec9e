#include "gameplay/level/contents/LevelExtras.h"

#include <array>

namespace Vessa {
namespace {

/// Which of its sections a composite level takes a place from.
enum class Adopted { FromAny, FromFirst, Never };

struct Location {
    std::string_view flagName;
    bool LevelExtras::*flag;
    std::string_view poseName;
    OrientedPoint LevelExtras::*pose;
    Adopted adopted = Adopted::FromAny;
};

using Extras = LevelExtras;
constexpr std::array locations{
    Location{"hasPortalLocation", &Extras::hasPortalLocation, "portalLocation", &Extras::portalLocation,
             Adopted::FromFirst},
    Location{"hasBonusLevelPortalLocation", &Extras::hasBonusLevelPortalLocation, "bonusLevelPortalLocation",
             &Extras::bonusLevelPortalLocation},
    Location{"hasSlotMachineLocation", &Extras::hasSlotMachineLocation, "slotMachineLocation",
             &Extras::slotMachineLocation},
    Location{"hasPickGameCardsLocation", &Extras::hasPickGameCardsLocation, "pickGameCardsLocation",
             &Extras::pickGameCardsLocation},
    Location{"hasCoinPotLocation", &Extras::hasCoinPotLocation, "coinPotLocation", &Extras::coinPotLocation},
    Location{"hasWorldCardsPackLocation", &Extras::hasWorldCardsPackLocation, "worldsCardsPackLocation",
             &Extras::worldsCardsPackLocation, Adopted::Never},
    Location{"hasRVTicketLocation", &Extras::hasRVTicketLocation, "rvTicketLocation", &Extras::rvTicketLocation},
    Location{"hasSeasonCollectItem", &Extras::hasSeasonCollectItem, "seasonCollectItemLocation",
             &Extras::seasonCollectItemLocation},
    Location{"hasSeasonCollectPack", &Extras::hasSeasonCollectPack, "seasonCollectPackLocation",
             &Extras::seasonCollectPackLocation},
};

}  // namespace

void LevelExtras::DescribeExtras(Engine::Fields& fields) {
    for (const Location& location : locations) {
        fields(location.flagName, this->*location.flag)(location.poseName, this->*location.pose);
    }
    fields("hasSeasonCollectItems", hasSeasonCollectItems)("seasonCollectItemsLocation", seasonCollectItemsLocation);
    fields("bonusLevelPortalPlatform", bonusLevelPortalPlatform);
}

void LevelExtras::HideExtras() {
    // TODO(extras): hide the worlds card pack and the ticket.
    for (const auto& platform : bonusLevelPortalPlatform) {
        if (platform) platform->SetActive(false);
    }
}

void LevelExtras::AdoptExtraLocations(const LevelExtras& section, bool isFirstSection) {
    for (const auto& [flagName, flag, poseName, pose, adopted] : locations) {
        const bool mayAdopt = adopted == Adopted::FromAny || (adopted == Adopted::FromFirst && isFirstSection);
        if (!mayAdopt || this->*flag || !(section.*flag)) continue;
        this->*flag = true;
        this->*pose = FromFrameOf(section, section.*pose);
    }
    if (!section.hasSeasonCollectItems) return;
    hasSeasonCollectItems = true;
    for (const OrientedPoint& pose : section.seasonCollectItemsLocation) {
        seasonCollectItemsLocation.push_back(FromFrameOf(section, pose));
    }
}

}  // namespace Vessa
