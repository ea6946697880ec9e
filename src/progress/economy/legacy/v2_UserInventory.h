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

    void Init(int slot, Vessa::VessaSphereModels sphere, float sphereTopSpeed, float sphereHandling) {
        slotIndex = slot;
        model = sphere;
        topSpeed = sphereTopSpeed;
        handling = sphereHandling;
    }
};

/// The second format of the inventory: a name, a number of balls and the levels' results.
struct v2_UserInventory : Vessa::SlotInventory<v2_UserLevelData>, Vessa::PlainInventory<v2_UserInventory> {
    static constexpr std::string_view default_filename = "v2/UserInventory";
    static constexpr int storedIndent = 4;

    /// This version's log names only each level and its best time.
    void DebugLogLevelData() const {
        std::string text = "LevelData: ";
        for (const v2_UserLevelData& level : levelData) {
            text += fmt::format("\n\tLevelID: {}\n\t\tBest: {}", level.levelID, level.bestTime);
        }
        Engine::Log::Info("{}\n", text);
    }
};

}  // namespace VessaV2
