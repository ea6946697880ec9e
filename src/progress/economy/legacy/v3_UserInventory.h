#pragma once

#include "progress/economy/legacy/LevelBook.h"
#include "progress/economy/legacy/PlainInventory.h"

namespace VessaV3 {

struct v3_UserLevelData : Vessa::LevelResult {
    using LevelResult::LevelResult;

    void Describe(Engine::Fields& fields) {
        LevelResult::Describe(fields);
        fields("raceId", raceId);
    }

    int64_t raceId = 0;  // the uploaded race of the best time; a new best time clears it
};

/// The third format of the inventory: the second, with a race id for each level.
struct v3_UserInventory : Vessa::SlotInventory<v3_UserLevelData>, Vessa::PlainInventory<v3_UserInventory> {
    static constexpr std::string_view default_filename = "v3/UserInventory";
    static constexpr int storedIndent = 4;

    void SetRaceID(int id, int64_t raceId) {
        if (v3_UserLevelData* level = FindLevel(levelData, id)) level->raceId = raceId;
    }
};

}  // namespace VessaV3
