/*
 * Answers star questions for one level from its time limits. Both lookups give 0 unless there is
 * exactly one limit per star count, so a level with missing limits earns nothing.
 */
#include "progress/economy/LevelSettings.h"

#include "engine/core/Fields.h"
#include "progress/economy/EconomyConfig.h"
#include "progress/economy/StarTimes.h"

namespace Vessa {

void LevelSettings::Describe(Engine::Fields& fields) {
    fields("levelPrefix", levelPrefix)("levelID", levelID)("levelVersion", levelVersion)("starTime", starTime);
}

int LevelSettings::GetStarsCountForTime(int milliseconds) const {
    return starTime.size() == EconomyConfig::starsCount ? StarTimes::StarsFor(starTime, milliseconds) : 0;
}

int LevelSettings::GetTimeForStars(int stars) const {
    return starTime.size() == EconomyConfig::starsCount ? StarTimes::LimitFor(starTime, stars) : 0;
}

// Environment and level name are left at their defaults too.
LevelSettings LevelSettings::Copy() const {
    LevelSettings copy;
    copy.levelPrefix = levelPrefix;
    copy.levelID = levelID;
    copy.levelVersion = levelVersion;
    return copy;
}

}  // namespace Vessa
