/*
 * Holds the table that ties camera modes to pose providers and decides which earlier view a mode
 * continues from. `Find` gets the row for the new mode, and that row's `Predecessor` is then asked
 * about the mode being left. The rows are constant once built, so callers share them without
 * copying.
 */
#include "gameplay/camera/CameraModeTable.h"

#include "gameplay/camera/free/FreeLookPoseProvider.h"
#include "gameplay/camera/free/VessaMouseOrbitPoseProvider.h"
#include "gameplay/camera/providers/FinishProviders.h"
#include "gameplay/camera/providers/GoalBallProviders.h"
#include "gameplay/camera/providers/HardSectionFinishCameraPoseProvider.h"
#include "gameplay/camera/providers/MenuProviders.h"
#include "gameplay/camera/providers/RaceProviders.h"

namespace Vessa {
namespace {

// With no list given, as for `freelook`, `Predecessor` has nothing to match and gives no mode.
template <class Provider>
CameraModeRow Row(CameraMode mode, std::vector<CameraMode> takesOverFrom = {}) {
    return {mode, Engine::ComponentType::Of<Provider>(), std::move(takesOverFrom)};
}

// The list stays empty because the flag makes `Predecessor` answer before reading it.
template <class Provider>
CameraModeRow RowAfterChase(CameraMode mode) {
    return {mode, Engine::ComponentType::Of<Provider>(), {}, true};
}

}  // namespace

std::span<const CameraModeRow> CameraModeRow::All() {
    using enum CameraMode;
    // Built on the first call and kept until the program ends, which keeps the returned span and
    // the pointers from `Find` valid. Each list names modes that may come before the row's own, so
    // a transition back needs its own entry: `garage` lists `menu`, and `menu` lists `garage`.
    static const std::array rows{
        Row<GameCameraPoseProvider>(game, {gameStart, gameContinue, gameTutorial, gameRacesPrepare, gameRacesStart,
                                           gameStartRaces, gate, gateFinish, gateFinishWorlds, gameFinishPortals,
                                           gameFinishRaces, pvpStart, hardSectionFinish, droneFly}),
        Row<GameCameraRacesWidePoseProvider>(gameRacesWide, {gameStartRacesWide}),
        Row<GameStartCameraPoseProvider>(gameStart, {gateFinish, menu}),
        Row<GameContinueCameraPoseProvider>(gameContinue, {gateFinish, menu}),
        Row<GameTutorialCameraPoseProvider>(gameTutorial, {menu, game}),
        Row<GameRacesPrepareCameraPoseProvider>(gameRacesPrepare, {menu, game}),
        Row<GameRacesStartCameraPoseProvider>(gameRacesStart, {gameRacesPrepare}),
        Row<GameStartRacesCameraPoseProvider>(gameStartRaces, {gameRacesPrepare, menu}),
        Row<GameStartRacesWideCameraPoseProvider>(gameStartRacesWide, {menu}),
        Row<MenuCameraPoseProvider>(
            menu, {game, garage, worlds, ballsCollection, ballsProgression, gateFinish, gateFinishWorlds,
                   gateFinishWorldsChange, gameFinishPortals, gameFinishRaces, roullete, pvpStart, pvpEnter, pvpGoal}),
        Row<GarageCameraPoseProvider>(garage, {menu}),
        Row<WorldsCameraPoseProvider>(worlds, {menu}),
        Row<BallsCollectionCameraPoseProvider>(ballsCollection, {menu}),
        Row<BallsProgressionCameraPoseProvider>(ballsProgression, {menu}),
        RowAfterChase<GateCameraPoseProvider>(gate),
        RowAfterChase<GateFinishCameraPoseProvider>(gateFinish),
        Row<GateFinishWorldsCameraPoseProvider>(gateFinishWorlds, {game}),
        Row<GateFinishWorldsChangeCameraPoseProvider>(gateFinishWorldsChange, {gateFinishWorlds}),
        RowAfterChase<GameFinishPortalsCameraPoseProvider>(gameFinishPortals),
        Row<GameFinishRacesCameraPoseProvider>(gameFinishRaces, {game, gameRacesWide}),
        RowAfterChase<RoulleteCameraPoseProvider>(roullete),
        Row<PVPStartCameraPoseProvider>(pvpStart, {pvpEnter, pvpGoal}),
        Row<PVPEnterCameraPoseProvider>(pvpEnter, {menu, pvpGoal}),
        RowAfterChase<PVPGoalCameraPoseProvider>(pvpGoal),
        Row<HardSectionFinishCameraPoseProvider>(hardSectionFinish, {game}),
        Row<DroneFlyCameraPoseProvider>(droneFly, {game}),
        Row<TelvaneX::FreeLookPoseProvider>(freelook),
        Row<VessaMouseOrbitPoseProvider>(mouseorbit),
    };
    return rows;
}

const CameraModeRow* CameraModeRow::Find(CameraMode mode) {
    const auto rows = All();
    // A linear search by mode that stops at the first match, so each mode should have just one
    // row; the order of the rows is otherwise free.
    const auto found = std::ranges::find(rows, mode, &CameraModeRow::mode);
    // The pointer refers to the static array, not to the local span, so it outlives this call.
    return found == rows.end() ? nullptr : &*found;
}

std::optional<CameraMode> CameraModeRow::Predecessor(CameraMode previous) const {
    // The previous mode is ignored here: `gate` entered from `menu` still gives `game`.
    if (alwaysTakesOverChase) return CameraMode::game;
    // For `gameRacesStart`, a previous `gameRacesPrepare` is listed and comes back as it is, while
    // `menu` is not and gives an empty result.
    if (std::ranges::find(takesOverFrom, previous) != takesOverFrom.end()) return previous;
    return std::nullopt;
}

}  // namespace Vessa
