#include "flow/finish/MediatorGameFinishRaces.h"

namespace Vessa {

void MediatorGameFinishRaces::Create(SharedData& /*shared*/, int /*raceFinishPlace*/,
                                     std::array<float, 2> /*opponentsScoreMinMax*/, Engine::Action<> onContinue) {
    // TODO(feature): the tournament's finish board, its pay by place and the race counted; until then the race
    // simply goes on home, unpaid and uncounted
    onContinue();
}

}  // namespace Vessa
