/*
 * Describes a level's stored result as the LevelResult fields followed by three of its own.
 */
#include "progress/economy/UserLevelData.h"

#include "engine/core/Fields.h"

namespace Vessa {

void UserLevelData::Describe(Engine::Fields& fields) {
    LevelResult::Describe(fields);
    fields("lastLeaderboardPercent", lastLeaderboardPercent)("score", score)("maximumScore", maximumScore);
}

}  // namespace Vessa
