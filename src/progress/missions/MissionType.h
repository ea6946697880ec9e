#pragma once

namespace Vessa {

/// The kinds of missions. The hundreds give the group: daily free, daily that an offer helps with, and pro.
enum class MissionType {
    none = 0,
    ActivateSpawnpoints = 101,
    PickupCoins = 102,
    FinishNormalLevels = 103,
    FinishNormalLevelsNoFalling = 104,
    PickupTickets = 105,
    PickupKeys = 106,
    FinishRacesLevels = 107,
    WinRacesLevels = 108,
    TrampolineJumps = 109,
    SpendTickets = 110,
    EnterBonusLevelPortal = 111,
    DoFallsInNormalLevels = 201,
    BreakPiggy = 202,
    SkipCheckpoints = 203,
    SpinSlots = 204,
    WinGoalBall = 301,
    WinRace = 302,
    CompleteChallenge = 303,
    WinBananas = 304,
    WinPortalRun = 305,
    Airtime = 306,
    OneTry = 307,
    Countdown = 308,
    Bombs = 309,
};

}  // namespace Vessa
