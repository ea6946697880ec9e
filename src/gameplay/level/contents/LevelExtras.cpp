/*
 * Creates, places, shows and finds the optional objects of a level, such as the coin pot, the slot
 * machine and the bonus portal. Most are made when first switched on, if the level has a place for
 * them, and are then kept and toggled; the portal is given up when it is hidden. PlaceExtra puts
 * each new one under the level, and the getters match a touched collider to its extra. The places
 * come from the described fields, or from a composite level's sections through
 * AdoptExtraLocations.
 */
#include "gameplay/level/contents/LevelExtras.h"

#include <array>

#include "engine/assets/Template.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "foundation/pools/PooledObject.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/pickups/CloverLeaf.h"
#include "gameplay/pickups/CoinPot.h"
#include "gameplay/pickups/PickGameCards.h"
#include "gameplay/pickups/RVTicket.h"
#include "gameplay/pickups/WorldsCardsPack.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"
#include "gameplay/portals/BonusLevelPortal.h"

namespace Vessa {
namespace {

/// Which of its sections a composite level takes a place from.
enum class Adopted { FromAny, FromFirst, Never };

// Ties a flag and its pose to their field names through member pointers, so one table serves both
// DescribeExtras and AdoptExtraLocations. An entry added to the table is handled by both.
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

// The pot keeps one look for this many level ids before it moves on to the next.
constexpr int levelsPerPotLook = 24;
constexpr Vector3 cloverLeafPlace{1.0f, 0.0f, 15.0f};  // in the level's frame
constexpr float cloverLeafTakesACoin = 0.5f;           // of the level's own draw

// An extra that was never made counts as not shown. The test covers the hierarchy, so one under an
// inactive parent is not shown either.
template <class Extra>
bool IsShown(const Engine::Ref<Extra>& extra) {
    return extra && extra->Object().IsActiveInHierarchy();
}

// Compares by identity. A null collider is refused first, or it would match an extra whose
// triggerCollider is unset.
template <class Extra>
Engine::Ref<Extra> ByTrigger(const Engine::Ref<Extra>& extra, const Engine::Collider* collider) {
    return extra && collider && extra->triggerCollider.Get() == collider ? extra : nullptr;
}

}  // namespace

// Takes a location in the level's frame. The cast holds only because this object is part of a
// Level, which also becomes the extra's parent and supplies the id in its name, as in "CoinPot -
// Level 21".
void LevelExtras::PlaceExtra(LevelPart& extra, const OrientedPoint& location, std::string_view name) {
    Level& level = static_cast<Level&>(*this);
    const OrientedPoint world = TransformOrientedPoint(location);
    Engine::Transform& transform = extra.GetTransform();
    transform.SetParent(&level.GetTransform(), false);
    transform.SetPosition(world.position);
    // The place already holds the level's turn, so it is written in the world, not under the root.
    transform.SetRotation(world.rotation);
    // A local scale, so the extra still takes on any scale of the level's root.
    transform.SetLocalScale(1.0f);
    extra.SetLevel(&level);
    extra.Object().SetName(fmt::format("{}{}", name, level.GetId()));
}

// Makes the pot on the first call with true and reuses it after that. With no place, or with false
// before any pot exists, it does nothing.
void LevelExtras::SetActiveCoinPot(bool state) {
    if (state && hasCoinPotLocation && !coinPot) {
        coinPot = ResourceHandler::LoadCoinPot();
        PlaceExtra(*coinPot, coinPotLocation, "CoinPot - Level ");
    }
    if (!coinPot) return;
    coinPot->Object().SetActive(state);
    const int looks = static_cast<int>(coinPot->potMaterials.size());
    // Integer division comes first: with three looks, level 50 gives 50 / 24 = 2 and look 2, level
    // 75 gives 3 and wraps to look 0. The test on looks avoids a remainder by zero.
    if (looks > 0) coinPot->SetPotMaterial(static_cast<Level&>(*this).GetId() / levelsPerPotLook % looks);
}

bool LevelExtras::HaveActiveCoinPot() const {
    return IsShown(coinPot);
}

Engine::Ref<CoinPot> LevelExtras::GetCoinPot(const Engine::Collider* collider) const {
    return ByTrigger(coinPot, collider);
}

void LevelExtras::SetCoinPotCollected(const Engine::Collider* collider) {
    if (const auto pot = GetCoinPot(collider)) pot->SetCollected(true);
}

void LevelExtras::SetActiveSlotMachines(bool state) {
    if (state && hasSlotMachineLocation && !slotMachine) {
        slotMachine = ResourceHandler::LoadSlotMachine();
        PlaceExtra(*slotMachine, slotMachineLocation, "SlotMachine - Level ");
        // Its cabinet stands upright in the template as it is, so the slots' container keeps its own turn here;
        // tipped by 90 degrees about x it would lie on its back until it first turned to the camera.
    }
    if (!slotMachine) return;
    slotMachine->Object().SetActive(state);
    // The machine is reused, so its collected state is cleared each time it is switched on.
    if (state) slotMachine->SetCollected(false);
}

Engine::Ref<SlotMachine> LevelExtras::GetSlotMachine(const Engine::Collider* collider) const {
    return ByTrigger(slotMachine, collider);
}

Engine::Ref<SlotMachine> LevelExtras::GetActiveSlotMachine() const {
    return IsShown(slotMachine) ? slotMachine : nullptr;
}

void LevelExtras::SetActivePickGameCards(bool state, const Engine::Ref<Engine::Transform>& lookAt) {
    if (state && hasPickGameCardsLocation && !pickGameCards) {
        pickGameCards = ResourceHandler::LoadPickGameCards();
        PlaceExtra(*pickGameCards, pickGameCardsLocation, "PickGameCards - Level ");
    }
    if (!pickGameCards) return;
    // Switched through the collected state and not through the object's active flag, unlike the
    // other extras here. Switching on therefore also clears an earlier collection.
    pickGameCards->SetCollected(!state);
    pickGameCards->SetLookAt(lookAt);
}

bool LevelExtras::HaveActivePickGameCards() const {
    return IsShown(pickGameCards);
}

Engine::Ref<PickGameCards> LevelExtras::GetPickGameCards(const Engine::Collider* collider) const {
    return ByTrigger(pickGameCards, collider);
}

void LevelExtras::SetPickGameCardsCollected(const Engine::Collider* collider) {
    if (const auto cards = GetPickGameCards(collider)) cards->SetCollected(true);
}

// Needs no flag or place from the level, since it falls back on cloverLeafPlace. The draw and the
// removal of a coin happen only when the leaf is made; later calls reuse it where it stands.
void LevelExtras::SetActiveCloverLeaf(bool state) {
    Level& level = static_cast<Level&>(*this);
    if (state && !cloverLeaf) {
        cloverLeaf = ResourceHandler::LoadCloverLeaf();
        OrientedPoint place{cloverLeafPlace, Math::identity};
        {
            // Seeded with the level's id so that the draw belongs to the level and not to the
            // moment. The block ends the seed's scope before the leaf is placed.
            const Engine::Random::ScopedSeed seed(level.GetId());
            // A draw of 0.7 takes a coin's place; 0.5 or less keeps the fixed one.
            if (Engine::Random::Value() > cloverLeafTakesACoin) {
                const OrientedPoint coin = level.RemoveFirstCoin();
                // The coin's position is in the world, while PlaceExtra expects the level's frame
                // and would otherwise apply the level's pose twice. Using the level's own rotation
                // instead of the coin's leaves the leaf unturned in that frame. If no coin was
                // found, the fixed place stands.
                if (!coin.IsNone()) place = InverseTransformOrientedPoint({coin.position, WorldPose().rotation});
            }
        }
        PlaceExtra(*cloverLeaf, place, "CloverLeaf - Level ");
    }
    if (!cloverLeaf) return;
    cloverLeaf->Object().SetActive(state);
    if (state) cloverLeaf->SetCollected(false);
}

Engine::Ref<CloverLeaf> LevelExtras::GetCloverLeaf(const Engine::Collider* collider) const {
    return ByTrigger(cloverLeaf, collider);
}

Engine::Ref<CloverLeaf> LevelExtras::GetActiveCloverLeaf() const {
    return IsShown(cloverLeaf) ? cloverLeaf : nullptr;
}

// Showing takes a portal, from the custom template if one is given and from ResourceHandler
// otherwise. Hiding gives it up, so unlike the other extras it is not kept for the next time.
void LevelExtras::ShowBonusLevelPortal(bool state, Engine::Asset<Engine::Texture> background,
                                       Engine::Ref<Engine::Camera> gameCamera,
                                       const Engine::Asset<Engine::Template>& customPortalPrefab) {
    if (state && hasBonusLevelPortalLocation) {
        bonusLevelPortal = customPortalPrefab ? customPortalPrefab->Instantiate().GetComponent<BonusLevelPortal>()
                                              : ResourceHandler::GetBonusLevelPortal();
        PlaceExtra(*bonusLevelPortal, bonusLevelPortalLocation, "Bonus Portal Level ");
        bonusLevelPortal->SetPortalTexture(std::move(background));
        bonusLevelPortal->gameCamera = gameCamera;
        bonusLevelPortal->SetActiveCollider(true);
    } else if (!state && bonusLevelPortal) {
        // A portal from the pool goes back to it, so the next level can take it again; a season's own is destroyed.
        const auto pooled = bonusLevelPortal->GetComponent<PooledObject>();
        pooled ? pooled->Despawn() : Engine::Destroy(bonusLevelPortal->Object());
        // Cleared so that the lines below do not touch a portal that was given up.
        bonusLevelPortal = nullptr;
    }
    if (bonusLevelPortal) bonusLevelPortal->Object().SetActive(state);
    // The lay-by that leads to the portal is there only while the portal is.
    for (const auto& platform : bonusLevelPortalPlatform) {
        // Stays off when showing was asked for but the level has no place for a portal.
        if (platform) platform->SetActive(state && bonusLevelPortal);
    }
}

void LevelExtras::SetActiveWorldsCardsPack(bool state) {
    if (state && hasWorldCardsPackLocation && !worldsCardsPack) {
        worldsCardsPack = ResourceHandler::LoadWorldsCardsPack();
        PlaceExtra(*worldsCardsPack, worldsCardsPackLocation, "worldsCardsPack - Level ");
    }
    // Hiding never creates a pack, so a call with false is harmless on a level without one.
    if (worldsCardsPack) worldsCardsPack->Object().SetActive(state);
}

bool LevelExtras::HaveActiveWorldsCardsPack() const {
    return IsShown(worldsCardsPack);
}

Engine::Ref<WorldsCardsPack> LevelExtras::GetWorldsCardsPack(const Engine::Collider* collider) const {
    return ByTrigger(worldsCardsPack, collider);
}

void LevelExtras::SetActiveRVTicket(bool state) {
    if (state && hasRVTicketLocation && !rvTicket) {
        rvTicket = ResourceHandler::GetRVTicket();
        PlaceExtra(*rvTicket, rvTicketLocation, "RVTicket - Level ");
    }
    if (rvTicket) rvTicket->Object().SetActive(state);
}

bool LevelExtras::HaveActiveRVTicket() const {
    return IsShown(rvTicket);
}

Engine::Ref<RVTicket> LevelExtras::GetRVTicket(const Engine::Collider* collider) const {
    return ByTrigger(rvTicket, collider);
}

void LevelExtras::CollectRVTicket(const Engine::Collider* collider) {
    if (const auto ticket = GetRVTicket(collider)) ticket->Collect(false);
}

// Tries the single item before the list and returns the first match; empty entries are passed over
// by ByTrigger.
Engine::Ref<SeasonCollectItem> LevelExtras::GetSeasonCollectItem(const Engine::Collider* collider) const {
    if (const auto item = ByTrigger(seasonCollectItem, collider)) return item;
    for (const auto& item : seasonCollectItems) {
        if (const auto found = ByTrigger(item, collider)) return found;
    }
    return nullptr;
}

Engine::Ref<SeasonCollectPack> LevelExtras::GetSeasonCollectPack(const Engine::Collider* collider) const {
    return ByTrigger(seasonCollectPack, collider);
}

void LevelExtras::DescribeExtras(Engine::Fields& fields) {
    for (const Location& location : locations) {
        fields(location.flagName, this->*location.flag)(location.poseName, this->*location.pose);
    }
    // Kept out of the table because one flag here covers a whole list of poses.
    fields("hasSeasonCollectItems", hasSeasonCollectItems)("seasonCollectItemsLocation", seasonCollectItemsLocation);
    fields("bonusLevelPortalPlatform", bonusLevelPortalPlatform);
}

// Puts away only the cards pack, the ticket and the lay-by; the other extras keep their state.
void LevelExtras::HideExtras() {
    SetActiveWorldsCardsPack(false);
    SetActiveRVTicket(false);
    for (const auto& platform : bonusLevelPortalPlatform) {
        if (platform) platform->SetActive(false);
    }
}

// Called once for each section, in order. The first section that offers a place wins, and a place
// the level already has is kept. A second call with the same section would add its season items
// again.
void LevelExtras::AdoptExtraLocations(const LevelExtras& section, bool isFirstSection) {
    // The lay-by that leads to the portal comes with the portal's place.
    if (!hasBonusLevelPortalLocation && section.hasBonusLevelPortalLocation)
        bonusLevelPortalPlatform = section.bonusLevelPortalPlatform;
    // Has to follow the lay-by's check, because this loop sets hasBonusLevelPortalLocation and the
    // check would then fail.
    for (const auto& [flagName, flag, poseName, pose, adopted] : locations) {
        const bool mayAdopt = adopted == Adopted::FromAny || (adopted == Adopted::FromFirst && isFirstSection);
        if (!mayAdopt || this->*flag || !(section.*flag)) continue;
        this->*flag = true;
        // The pose is given in the section's frame and has to be converted to this level's before
        // it is stored.
        this->*pose = FromFrameOf(section, section.*pose);
    }
    if (!section.hasSeasonCollectItems) return;
    // Unlike the single places, these add up: sections with three and two items leave the level
    // with five more.
    hasSeasonCollectItems = true;
    for (const OrientedPoint& pose : section.seasonCollectItemsLocation) {
        seasonCollectItemsLocation.push_back(FromFrameOf(section, pose));
    }
}

}  // namespace Vessa
