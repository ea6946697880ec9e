#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "progress/missions/MissionType.h"

namespace Vessa {

class Mission;

/// What the twenty-four kinds of mission differ in besides their rules: the title, the goals that a new one draws
/// from (a step times an integer from `fewest` to `most`) and, for a pro mission, the run's state that plays it.
namespace MissionKinds {

struct Kind {
    MissionType type;
    std::string_view title;
    int fewest;
    int most;
    int step = 1;
    std::string_view stateGameType = {};
};

using enum MissionType;

inline constexpr std::array table{
    Kind{ActivateSpawnpoints, "ACTIVATE CHECKPOINTS", 10, 29},
    Kind{PickupCoins, "PICK UP COINS", 7, 21, 10},
    Kind{FinishNormalLevels, "FINISH LEVELS", 5, 9},
    Kind{FinishNormalLevelsNoFalling, "FINISH LEVELS WITHOUT FALLING", 2, 5},
    Kind{PickupTickets, "PICK UP TOURNAMENT TICKETS", 2, 4, 5},
    Kind{PickupKeys, "PICK UP KEYS", 5, 9},
    Kind{FinishRacesLevels, "FINISH TOURNAMENT RACES", 2, 4},
    Kind{WinRacesLevels, "WIN TOURNAMENT RACES", 1, 2},
    Kind{TrampolineJumps, "JUMP ON TRAMPOLINES", 3, 14},
    Kind{SpendTickets, "SPEND TOURNAMENT TICKETS", 1, 3, 10},
    Kind{EnterBonusLevelPortal, "GO TO ANOTHER DIMENSION", 1, 3},
    Kind{DoFallsInNormalLevels, "FALL IN LEVEL", 10, 19},
    Kind{BreakPiggy, "BREAK PIGGY BANK", 1, 2},
    Kind{SkipCheckpoints, "SKIP CHECKPOINTS", 1, 3},
    Kind{SpinSlots, "SPIN THE SLOT MACHINE", 1, 2},
    Kind{WinGoalBall, "WIN GOAL BALL MATCH", 1, 1, 1, "StateGameGoalBall"},
    Kind{WinRace, "FINISH RACE IN FIRST", 1, 1, 1, "StateGameRL"},
    Kind{CompleteChallenge, "COMPLETE CHALLENGE", 1, 1, 1, "StateGameCL"},
    Kind{WinBananas, "BANANAS IN ONE GAME", 5, 12, 5, "StateGameBanana"},
    Kind{WinPortalRun, "REACH FINISH IN PORTAL RUN", 1, 1, 1, "StateGamePortals"},
    Kind{Airtime, "AIR TIME", 10, 19, 1, "StateGameAirtime"},
    Kind{OneTry, "FINISH LEVEL WITHOUT FALLING", 1, 1, 1, "StateGameOneTry"},
    Kind{Countdown, "FINISH LEVEL IN 30 SECONDS", 1, 1, 1, "StateGameCountdown"},
    Kind{Bombs, "DON'T BLOW UP!", 1, 1, 1, "StateGameBombs"},
};

/// Null for a value that is no kind.
const Kind* Find(MissionType type);
/// An object of the kind's class, before its `Init`; null for a value that is no kind.
std::shared_ptr<Mission> Make(MissionType type);

}  // namespace MissionKinds
}  // namespace Vessa
