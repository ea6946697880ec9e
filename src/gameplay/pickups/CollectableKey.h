#pragma once

#include "gameplay/pickups/RisingPickup.h"

namespace Vessa {

/// One of the places where a level's key may lie.
class CollectableKey final : public RisingPickup {};

}  // namespace Vessa
