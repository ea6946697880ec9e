#pragma once

#include "gameplay/course/RisingPickup.h"

namespace Vessa {

/// One of the places where a level's key may lie.
class CollectableKey final : public RisingPickup {};

}  // namespace Vessa
