#pragma once

#include "Driver.h"

namespace Drive {

/// While a screen of the worlds collection is up, makes the tap that a player would to get on, and gives true;
/// gives false when none is up.
bool TapPastWorldsCollection(Driver& driver);

}  // namespace Drive
