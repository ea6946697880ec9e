/*
 * Converts the board between its map by position and the parallel lists it is stored as. Loading
 * checks the lists as a whole before it copies anything, so a board is taken over complete or left
 * empty.
 */
#include "progress/economy/LeaderboardStoredData.h"

#include <algorithm>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/storage/StoredRecord.h"
#include "foundation/text/Nicknames.h"

namespace Vessa {
namespace {

/// The stored form: the rivals as parallel lists.
struct Columns {
    void Describe(Engine::Fields& fields) {
        fields("userPosition", userPosition)("userStars", userStars);
        fields("positions", positions)("names", names)("spheres", spheres)("stars", stars);
    }

    bool IsSound() const {
        // The board is filled a few places past either end; far beyond that, sums of positions would overflow.
        const auto isPosition = [](int position) {
            return position > -LeaderboardStoredData::lastPosition &&
                   position < 1000 * LeaderboardStoredData::lastPosition;
        };
        const auto isName = [](int index) { return index >= 0 && index < std::ssize(TelvaneX::nicknames); };
        // Load indexes all four lists with one counter, so their lengths must match, and a name
        // index must fall inside the nickname table because names are looked up by it later.
        return names.size() == positions.size() && spheres.size() == positions.size() &&
               stars.size() == positions.size() && isPosition(userPosition) &&
               std::ranges::all_of(positions, isPosition) && std::ranges::all_of(names, isName);
    }

    int userPosition = LeaderboardStoredData::lastPosition;
    int userStars = 0;
    std::vector<int> positions;
    std::vector<int> names;
    std::vector<VessaSphereModels> spheres;
    std::vector<int> stars;
};

}  // namespace

void LeaderboardStoredData::Load() {
    // Cleared first, so that the early return below leaves an empty board with the player at 1000.
    Clear();
    Columns columns;
    UserPrefs::LoadRecord(storageKey, columns);
    if (!columns.IsSound()) return UserPrefs::SetAside(storageKey, "is inconsistent");
    userPosition = columns.userPosition;
    userStars = columns.userStars;
    for (size_t i = 0; i < columns.positions.size(); ++i) {
        // If a position is listed twice, the later entry replaces the earlier one.
        players[columns.positions[i]] = {columns.names[i], columns.spheres[i], columns.stars[i]};
    }
}

void LeaderboardStoredData::Save() const {
    Columns columns;
    columns.userPosition = userPosition;
    columns.userStars = userStars;
    // One entry is added to every list per rival, which keeps equal indexes on the same rival; the
    // map gives them in rising position.
    for (const auto& [position, rival] : players) {
        columns.positions.push_back(position);
        columns.names.push_back(rival.nameIndex);
        columns.spheres.push_back(rival.sphere);
        columns.stars.push_back(rival.stars);
    }
    UserPrefs::SaveRecord(storageKey, columns);
}

}  // namespace Vessa
