#pragma once

#include <map>
#include <string_view>

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// The tournament's simulated board as it is kept between runs of the game.
struct LeaderboardStoredData {
    struct Rival {
        int nameIndex = 0;
        VessaSphereModels sphere = VessaSphereModels::none;
        int stars = 0;
    };

    static constexpr std::string_view storageKey = "LeaderData";
    static constexpr int lastPosition = 1000;

    /// A stored board that does not hold together leaves this one empty.
    void Load();
    void Save() const;
    void Clear() { *this = {}; }

    int userPosition = lastPosition;
    int userStars = 0;
    std::map<int, Rival> players;  // by position
};

}  // namespace Vessa
