#pragma once

// The views with which a run begins or goes on.

#include "gameplay/camera/GameCameraPoseProvider.h"

namespace Vessa {

/// The chase view, reached slowly.
class GameStartCameraPoseProvider : public GameCameraPoseProvider {
protected:
    void AdjustForMode() override;
};

/// Sets off from rest towards a ball that has been put on the next level.
class GameContinueCameraPoseProvider final : public GameCameraPoseProvider {
    void OnTakeOver() override { acceleration = 0.0f; }
    void AdjustForMode() override;

    /// The share of its full pace.
    float acceleration = 0.0f;
};

/// A higher, wider view along the way that the auto-pilot holds the ball.
class GameTutorialCameraPoseProvider final : public GameCameraPoseProvider {
public:
    float distanceScale = 2.0f;
    float angleVerticalAdd = 10.0f;  // degrees

private:
    void AdjustForMode() override;
};

/// Closes in as the drone picks the ball up, then pulls back ever faster for the flight.
class DroneFlyCameraPoseProvider final : public GameCameraPoseProvider {
    void OnTakeOver() override;
    void AdjustForMode() override;

    bool isFirstMove = true;
    float acceleration = 0.0f;
};

}  // namespace Vessa
