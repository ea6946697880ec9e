#pragma once

// The views of a race, up to its finish.

#include "gameplay/camera/providers/StartProviders.h"

namespace Vessa {

/// Shows the grid from high on one side, chosen at random, while the start screen is up.
class GameRacesPrepareCameraPoseProvider final : public GameStartCameraPoseProvider {
    void OnTakeOver() override;
    void AdjustForMode() override;
    void Frame(GameCameraProps& view) const;

    float startAngleHorizontal = -45.0f;
};

/// Glides in behind the ball during the countdown.
class GameRacesStartCameraPoseProvider final : public GameStartCameraPoseProvider {};

/// Swings down from high above one side, for a race without a start screen.
class GameStartRacesCameraPoseProvider final : public GameStartCameraPoseProvider {
    void OnTakeOver() override;
};

/// Drops from overhead into the wide view.
class GameStartRacesWideCameraPoseProvider final : public GameStartCameraPoseProvider {
    void OnTakeOver() override;
    void AdjustForMode() override;
};

/// Follows from farther off and never turns.
class GameCameraRacesWidePoseProvider final : public GameCameraPoseProvider {
    void AdjustForMode() override;
};

}  // namespace Vessa
