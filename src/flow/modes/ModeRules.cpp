#include "flow/modes/ModeRules.h"

#include <algorithm>

namespace Vessa {
namespace {

// A new mode is a state over StateGameMode and a row here.
constexpr std::array modeRules{
    ModeRules{.gameType = GameType::BonusPortal,
              .startsTimerAtStart = true,
              .revives = true,
              .pauseQuits = false,
              .exitButtonQuits = true},
};

}  // namespace

const ModeRules& RulesOf(GameType gameType) {
    const auto found = std::ranges::find(modeRules, gameType, &ModeRules::gameType);
    return found != modeRules.end() ? *found : modeRules.front();
}

}  // namespace Vessa
