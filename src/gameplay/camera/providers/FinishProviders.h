#pragma once

// The views with which a run ends.

#include "gameplay/camera/GameCameraPoseProvider.h"

namespace Vessa {

/// Lets go of the ball, drifts to the place where it is being stopped, and bobs there.
class FinishPoseProvider : public GameCameraPoseProvider {
protected:
    struct Shot {
        /// How far before the ball's stopping place the view is centred.
        float setBack = 0.0f;
        float distance = 0.0f;
        float angleVertical = 0.0f;
        float verticalOffset = 0.0f;
        float distanceRate = 1.0f;
        /// Else it keeps turning with the ball.
        bool facesWorldForward = true;
        /// The drift goes on while the game is paused.
        bool driftsUnscaled = false;
    };

    /// A little steeper than the chase view, and farther back.
    static Shot Raised(float extraDistance);

    [[nodiscard]] virtual Shot GetShot() const = 0;

private:
    void AdjustForMode() final;
};

class GateFinishCameraPoseProvider final : public FinishPoseProvider {
    [[nodiscard]] Shot GetShot() const override;
};

class GateFinishWorldsCameraPoseProvider final : public FinishPoseProvider {
    [[nodiscard]] Shot GetShot() const override;
};

class GateFinishWorldsChangeCameraPoseProvider final : public FinishPoseProvider {
    [[nodiscard]] Shot GetShot() const override;
};

class GameFinishPortalsCameraPoseProvider final : public FinishPoseProvider {
    [[nodiscard]] Shot GetShot() const override;
};

class GameFinishRacesCameraPoseProvider final : public FinishPoseProvider {
    [[nodiscard]] Shot GetShot() const override;
};

class RoulleteCameraPoseProvider final : public FinishPoseProvider {
    [[nodiscard]] Shot GetShot() const override;
};

/// Keeps following the ball through a gate, from a little farther back.
class GateCameraPoseProvider final : public GameCameraPoseProvider {
    void AdjustForMode() override;
};

}  // namespace Vessa
