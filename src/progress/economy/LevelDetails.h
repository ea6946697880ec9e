#pragma once

#include "progress/economy/LevelSettings.h"
#include "progress/economy/UserLevelData.h"

namespace Vessa {

/// The coins that a level pays.
struct LevelRewards {
    int finish = 0;
    int star = 0;
    int record = 0;
};

/// All there is to say of one level in a list of levels to buy and play.
struct LevelDetails {
    enum class State { availableForPlay, availableForBuy, locked };

    State state = State::locked;
    LevelSettings settings;
    UserLevelData userData;
    LevelRewards rewards;
    int price = 0;
    int sphereTier = 0;
};

}  // namespace Vessa
