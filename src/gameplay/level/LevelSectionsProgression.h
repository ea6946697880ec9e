#pragma once

#include <string>
#include <vector>

#include "foundation/resources/LevelMetadata.h"
#include "gameplay/level/SectionTables.h"

/// Says which sections make up a composite level. The same arguments always give the same list.
namespace LevelSectionsProgression {

using Sections = std::vector<LevelMetadata>;

/// The level's row of the tables; empty when it has none.
Sections GetHardCodedLevelSections(int levelID);
/// The row, with -1 less its middle section, or with that many more from the neighbouring levels.
Sections GetLevelSections(int levelID, int extraSections);
/// A seeded choice from the whole pool.
Sections GetLevelSections(int levelID);
Sections GetLevelSections(int levelID, bool hardCodedLevels);

int GetLevelSeed(int levelID);
std::string LevelSectionsToString(const Sections& sections);

}  // namespace LevelSectionsProgression
