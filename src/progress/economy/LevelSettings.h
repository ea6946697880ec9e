#pragma once

#include <string>
#include <vector>

namespace Engine {
class Fields;
}

namespace Vessa {

/// One authored level's entry in the level settings file. The older level model also had a record of a level's
/// rewards and one of its details (state, price, ball tier); nothing ever filled them, so they are not kept.
struct LevelSettings {
    void Describe(Engine::Fields& fields);
    /// A time equal to a limit earns that limit's stars.
    int GetStarsCountForTime(int milliseconds) const;
    int GetTimeForStars(int stars) const;
    /// The same level without its star times.
    LevelSettings Copy() const;

    std::string levelPrefix;
    int levelID = 0;
    int levelVersion = 0;
    std::vector<int> starTime;  // the limits for 3, 2 and 1 stars: seconds in the file, ms once loaded

    // Not in the file.
    int environment = 0;
    std::string levelName;
};

}  // namespace Vessa
