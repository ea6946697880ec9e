/*
 * Names the camera views, which serve as keys into the rows of `CameraModeRow`, both for finding a
 * provider and for listing the modes it takes over from.
 */
#pragma once

namespace Vessa {

/// What the camera rig is showing.
enum class CameraMode {
    game,
    gameRacesWide,
    gameStart,
    gameContinue,
    gameTutorial,
    gameRacesPrepare,
    gameRacesStart,
    gameStartRaces,
    gameStartRacesWide,
    menu,
    garage,
    worlds,
    ballsCollection,
    ballsProgression,
    gate,
    gateFinish,
    gateFinishWorlds,
    gateFinishWorldsChange,
    // Has no row in the table, so `CameraModeRow::Find` gives null for it.
    gameFinish,
    gameFinishPortals,
    gameFinishRaces,
    roullete,
    pvpStart,
    pvpEnter,
    pvpGoal,
    hardSectionFinish,
    droneFly,
    freelook,
    mouseorbit,
};

}  // namespace Vessa
