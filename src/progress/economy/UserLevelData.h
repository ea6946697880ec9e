#pragma once

#include "progress/economy/LevelResult.h"

namespace Vessa {

/// One level's result in the inventory. No rule writes these any more; they are carried unchanged.
struct UserLevelData : LevelResult {
    using LevelResult::LevelResult;

    void Describe(Engine::Fields& fields);

    float lastLeaderboardPercent = -1.0f;
    int score = -1;
    int maximumScore = -1;
};

}  // namespace Vessa
