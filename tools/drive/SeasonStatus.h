#pragma once

#include "Driver.h"

namespace Drive {

/// While a window of the season is up, makes the tap that gets a player past it: the details are closed, the
/// rewards collected. False when none is up.
bool TapPastSeason(Driver& driver);

}  // namespace Drive
