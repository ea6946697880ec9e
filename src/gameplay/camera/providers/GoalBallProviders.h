#pragma once

// The views of the goal-ball arena, which lies around the world's origin with a goal at each end of z.

#include "gameplay/camera/GameCameraPoseProvider.h"

namespace Vessa {

/// Circles high over the arena before the match.
class PVPEnterCameraPoseProvider final : public GameCameraPoseProvider {
    static constexpr float firstOffsetAngle = -90.0f;

    void OnTakeOver() override;
    void AdjustForMode() override;

    float offsetAngle = firstOffsetAngle;
};

/// Dives quickly to the chase view for a kick-off.
class PVPStartCameraPoseProvider final : public GameCameraPoseProvider {
    void AdjustForMode() override;
};

/// Faces the goal in which the goal ball has landed.
class PVPGoalCameraPoseProvider final : public GameCameraPoseProvider {
    void OnTakeOver() override;
    void AdjustForMode() override;

    /// From the arena's centre to that goal.
    Vector3 towardsGoal = Math::forward;
};

}  // namespace Vessa
