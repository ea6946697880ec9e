#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "gameplay/level/contents/LevelFrame.h"

namespace Vessa {

class SeasonCollectItem;
class SeasonCollectPack;

/// The places, in a level's frame, where portals, machines and rewards may stand.
class LevelExtras : public virtual LevelFrame {
public:
    // TODO(extras): the operations that show, find and collect each extra, and ShowBonusLevelPortal.

    bool hasPortalLocation = false;
    OrientedPoint portalLocation;

    bool hasBonusLevelPortalLocation = false;
    OrientedPoint bonusLevelPortalLocation;
    std::vector<Engine::Ref<Engine::SceneObject>> bonusLevelPortalPlatform;

    bool hasSlotMachineLocation = false;
    OrientedPoint slotMachineLocation;
    bool hasPickGameCardsLocation = false;
    OrientedPoint pickGameCardsLocation;
    bool hasCoinPotLocation = false;
    OrientedPoint coinPotLocation;
    bool hasWorldCardsPackLocation = false;
    OrientedPoint worldsCardsPackLocation;
    bool hasRVTicketLocation = false;
    OrientedPoint rvTicketLocation;

    // The run states place the season's things.
    bool hasSeasonCollectItem = false;
    OrientedPoint seasonCollectItemLocation;
    Engine::Ref<SeasonCollectItem> seasonCollectItem;
    bool hasSeasonCollectItems = false;
    std::vector<OrientedPoint> seasonCollectItemsLocation;
    std::vector<Engine::Ref<SeasonCollectItem>> seasonCollectItems;
    bool hasSeasonCollectPack = false;
    OrientedPoint seasonCollectPackLocation;
    Engine::Ref<SeasonCollectPack> seasonCollectPack;

protected:
    ~LevelExtras() = default;

    void DescribeExtras(Engine::Fields& fields);
    /// The state in which a level begins.
    void HideExtras();
    /// Takes those of a section's places that no earlier section has offered.
    void AdoptExtraLocations(const LevelExtras& section, bool isFirstSection);
};

}  // namespace Vessa
