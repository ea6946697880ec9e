#pragma once

#include <array>

#include "engine/core/Action.h"

namespace Vessa {

class SharedData;

/// The end of a tournament race: it pays by place, moves the player's row on the tournament board and, once the
/// player leaves it, calls `onContinue`.
class MediatorGameFinishRaces {
public:
    static void Create(SharedData& shared, int raceFinishPlace, std::array<float, 2> opponentsScoreMinMax,
                       Engine::Action<> onContinue);
};

}  // namespace Vessa
