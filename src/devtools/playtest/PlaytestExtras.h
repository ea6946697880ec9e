#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class Transform;
}  // namespace Engine

class IExplosiveLevelPart;

namespace Vessa {

class Level;

/// What a playtest shows of a level's optional things: everything the level has a place for, whether or not a
/// player would be offered it today.
namespace PlaytestExtras {

/// The generic look of the season's item and pack, for a playtest; the season's own stands in while there is none.
inline constexpr const char* seasonItemTemplate = "Prefabs/_Level/SeasonCollectItem_generic";
inline constexpr const char* seasonPackTemplate = "Prefabs/_Level/SeasonCollectPack_generic";

/// Switches on the hard section's entry, the bonus portal, the cards stand facing `lookAt`, the coin pot, the ticket,
/// the worlds card pack when `worldsPack`, and the slot machines with the active one facing `lookAt`; then places the
/// season's item and pack.
void Show(Level& level, const Engine::Ref<Engine::Transform>& lookAt, bool worldsPack);

/// Places the season's item and pack where the level has a place for one and holds none yet.
void PlaceSeasonCollectables(Level& level);

/// Sets off an explosive part as a playtest does: the part explodes with its effect, and each body within its radius is
/// thrown once, the harder and the higher the larger the radius (radius × 20 + 600, lifted by a tenth of the radius),
/// where a level run throws them all alike.
void SetOff(IExplosiveLevelPart& part);

}  // namespace PlaytestExtras
}  // namespace Vessa
