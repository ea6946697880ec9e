#pragma once

#include "foundation/game/VessaSphereModels.h"
#include "progress/economy/legacy/LevelBook.h"
#include "progress/economy/legacy/PlainInventory.h"

namespace VessaV2 {

using v2_UserLevelData = Vessa::LevelResult;

/// A ball in a slot, as the second version described it. It was never stored.
struct v2_VessaSphereData {
    int slotIndex = -1;
    Vessa::VessaSphereModels model = Vessa::VessaSphereModels::none;
    float topSpeed = 0.0f;
    float handling = 0.0f;
};

/// The second format of the inventory: a name, a number of balls and the levels' results.
struct v2_UserInventory : Vessa::SlotInventory<v2_UserLevelData>, Vessa::PlainInventory<v2_UserInventory> {
    static constexpr std::string_view default_filename = "v2/UserInventory";
};

}  // namespace VessaV2
