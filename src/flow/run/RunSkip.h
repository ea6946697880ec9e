#pragma once

#include "engine/animation/Tween.h"
#include "foundation/math/OrientedPoint.h"

namespace Vessa {

class SkipDrone;
class StateGame;

/// A player stuck at a checkpoint may skip forward: a drone carries the ball to the next checkpoint, or to just
/// before the finish from the last one. It is offered from level 5 on, after enough falls at one checkpoint.
class RunSkip {
public:
    static constexpr int firstLevelWithSkips = 5;
    static constexpr int spawnpointBeforeFinish = 100;  // the number of the place just before the finish

    /// A player who skipped often in this run must fall more often before it is offered again.
    [[nodiscard]] static bool IsOffered(int levelID, int spawnpointDeaths, int skipsInRun, bool canGoFurther) {
        constexpr int mostFallsNeeded = 3;
        const int threshold = skipsInRun < 0 ? 0 : (skipsInRun > mostFallsNeeded ? mostFallsNeeded : skipsInRun);
        return levelID >= firstLevelWithSkips && spawnpointDeaths > threshold && canGoFurther;
    }

    explicit RunSkip(StateGame& run) : run(run) {}

    /// Shows the skip button when it is offered; hides it and sends the drone away when not.
    void RefreshButtons();
    /// The drone's own part of the HUD, before the run's camera and switched off.
    void PrepareDroneElement();
    void HideButtons();
    void OnSkipForward();
    void OnSkipUseDrone();
    /// Carries the ball on, with a report of the claim that paid for it when `sendEndRV`.
    void OnRewardedSuccess_SkipForward(bool sendEndRV);
    void BlockSkip(float seconds);
    void UnblockSkip();
    void DestroySkipDrone();
    /// The game's one drone, given the run's camera and ball.
    Engine::Ref<SkipDrone> InitDrone();

    bool skipBlocked = false;

private:
    /// Where the ball goes: the next checkpoint, or just before the finish; none when there is no further place.
    [[nodiscard]] OrientedPoint SkipTarget();
    void OnSkipDroneTakeOff();
    void OnSkipDroneComplete();

    StateGame& run;
    Engine::Tween unblockSkipTween;
    Engine::Ref<SkipDrone> skipDrone;
    bool usedRVTicketForSkip = false;
};

}  // namespace Vessa
