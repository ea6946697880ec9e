/*
 * Ties each member of a level result to the key it is stored under.
 */
#include "progress/economy/LevelResult.h"

#include "engine/core/Fields.h"

namespace Vessa {

void LevelResult::Describe(Engine::Fields& fields) {
    fields("levelID", levelID)("levelVersion", levelVersion)("stars", stars)("bestTime", bestTime);
}

}  // namespace Vessa
