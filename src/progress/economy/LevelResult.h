#pragma once

#include <algorithm>
#include <vector>

namespace Engine {
class Fields;
}

namespace Vessa {

/// A level's stars and best time, as every inventory format since the second stores them.
struct LevelResult {
    /// Taken from `stars` to mark a result that no longer counts.
    static constexpr int invalidStarsOffset = 1000;

    LevelResult() = default;
    LevelResult(int id, int version) : levelID(id), levelVersion(version) {}

    void Describe(Engine::Fields& fields);
    bool IsValidStars() const { return stars >= 0; }
    int GetStars() const { return IsValidStars() ? stars : stars + invalidStarsOffset; }

    int levelID = -1;
    int levelVersion = 0;
    int stars = 0;
    int bestTime = 0;  // ms; 0 for none
};

/// The entry with this `levelID`, or null.
template <class Levels>
auto* FindLevel(Levels& levels, int levelID) {
    const auto found =
        std::find_if(levels.begin(), levels.end(), [&](const auto& level) { return level.levelID == levelID; });
    return found == levels.end() ? nullptr : &*found;
}

/// Keeps the first entry of each `levelID`.
template <class Entry>
void DropRepeatedLevels(std::vector<Entry>& levels) {
    std::vector<Entry> unique;
    for (Entry& level : levels) {
        if (!FindLevel(unique, level.levelID)) unique.push_back(std::move(level));
    }
    levels = std::move(unique);
}

}  // namespace Vessa
