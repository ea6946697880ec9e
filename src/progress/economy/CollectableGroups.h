#pragma once

namespace Vessa {

/// The group of a level's pickups that a collectable belongs to.
enum class CollectableGroups { Group0, Group1, Group2, Group3, Group4 };

}  // namespace Vessa
