#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "gameplay/level/contents/LevelFrame.h"

namespace Engine {
class Camera;
class Template;
class Texture;
class Transform;
}  // namespace Engine

namespace Vessa {

class BonusLevelPortal;
class CloverLeaf;
class CoinPot;
class LevelPart;
class PickGameCards;
class RVTicket;
class SeasonCollectItem;
class SeasonCollectPack;
class SlotMachine;
class WorldsCardsPack;

/// The places, in a level's frame, where portals, machines and rewards may stand.
class LevelExtras : public virtual LevelFrame {
public:
    /// Makes a new portal at its place, showing `background` and following `gameCamera`, or takes the portal away.
    /// A season's own portal template may stand in for the usual one.
    void ShowBonusLevelPortal(bool state, Engine::Asset<Engine::Texture> background,
                              Engine::Ref<Engine::Camera> gameCamera,
                              const Engine::Asset<Engine::Template>& customPortalPrefab = nullptr);
    [[nodiscard]] bool HasBonusLevelPortal() const { return static_cast<bool>(bonusLevelPortal); }
    /// No portal of this game asks for a ticket.
    [[nodiscard]] static bool IsRVBonusLevelPortal() { return false; }

    // Each extra is made the first time it is shown, and lives until the level does; hiding it only deactivates it.
    // One without a place in the level is never made.

    /// Its look follows the level's id.
    void SetActiveCoinPot(bool state);
    [[nodiscard]] bool HaveActiveCoinPot() const;
    [[nodiscard]] Engine::Ref<CoinPot> GetCoinPot(const Engine::Collider* collider) const;
    void SetCoinPotCollected(const Engine::Collider* collider);

    void SetActiveSlotMachines(bool state);
    [[nodiscard]] Engine::Ref<SlotMachine> GetSlotMachine(const Engine::Collider* collider) const;
    [[nodiscard]] Engine::Ref<SlotMachine> GetActiveSlotMachine() const;

    /// The leaf needs no place: it stands a little way along the level, or for some levels in place of the coin
    /// nearest the start; a level always makes the same choice.
    void SetActiveCloverLeaf(bool state);
    [[nodiscard]] Engine::Ref<CloverLeaf> GetCloverLeaf(const Engine::Collider* collider) const;
    [[nodiscard]] Engine::Ref<CloverLeaf> GetActiveCloverLeaf() const;

    /// Cards shown are not collected, and face `lookAt`; hidden ones count as collected.
    void SetActivePickGameCards(bool state, const Engine::Ref<Engine::Transform>& lookAt);
    [[nodiscard]] bool HaveActivePickGameCards() const;
    [[nodiscard]] Engine::Ref<PickGameCards> GetPickGameCards(const Engine::Collider* collider) const;
    void SetPickGameCardsCollected(const Engine::Collider* collider);

    void SetActiveWorldsCardsPack(bool state);
    [[nodiscard]] bool HaveActiveWorldsCardsPack() const;
    [[nodiscard]] Engine::Ref<WorldsCardsPack> GetWorldsCardsPack(const Engine::Collider* collider) const;

    void SetActiveRVTicket(bool state);
    [[nodiscard]] bool HaveActiveRVTicket() const;
    [[nodiscard]] Engine::Ref<RVTicket> GetRVTicket(const Engine::Collider* collider) const;
    /// Lets it rise away.
    void CollectRVTicket(const Engine::Collider* collider);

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

    Engine::Ref<CoinPot> coinPot;
    Engine::Ref<SlotMachine> slotMachine;
    Engine::Ref<CloverLeaf> cloverLeaf;
    Engine::Ref<PickGameCards> pickGameCards;
    Engine::Ref<BonusLevelPortal> bonusLevelPortal;
    Engine::Ref<RVTicket> rvTicket;
    Engine::Ref<WorldsCardsPack> worldsCardsPack;

    // The run states place the season's things.
    /// Puts a season's item or pack at a place in the level's frame, under the level.
    void PlaceSeasonCollectable(LevelPart& collectable, const OrientedPoint& location, std::string_view name) {
        PlaceExtra(collectable, location, name);
    }
    [[nodiscard]] Engine::Ref<SeasonCollectItem> GetSeasonCollectItem(const Engine::Collider* collider) const;
    [[nodiscard]] Engine::Ref<SeasonCollectPack> GetSeasonCollectPack(const Engine::Collider* collider) const;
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
    /// Puts a new extra under the level's root at a place in the level's frame, and links it to the level.
    void PlaceExtra(LevelPart& extra, const OrientedPoint& location, std::string_view name);
};

}  // namespace Vessa
