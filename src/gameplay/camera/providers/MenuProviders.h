#pragma once

// The views of a ball at rest behind the home screen and its tabs.

#include "gameplay/camera/GameCameraPoseProvider.h"

namespace Vessa {

/// Holds a framing of the ball that does not depend on where it is heading.
class ShowcasePoseProvider : public GameCameraPoseProvider {
protected:
    explicit ShowcasePoseProvider(const GameCameraProps& framing) : framing(framing) {}
    void AdjustForMode() override;

private:
    GameCameraProps framing;
};

/// Looks down the course from a little to one side, and sways.
class MenuCameraPoseProvider final : public ShowcasePoseProvider {
public:
    MenuCameraPoseProvider()
        : ShowcasePoseProvider({.distance = 5.0f, .angleHorizontal = -12.0f, .angleVertical = 20.0f}) {}

private:
    void AdjustForMode() override;
};

class GarageCameraPoseProvider final : public ShowcasePoseProvider {
public:
    GarageCameraPoseProvider()
        : ShowcasePoseProvider(
              {.distance = 2.75f, .angleHorizontal = 110.0f, .angleVertical = 15.0f, .verticalOffset = -1.2f}) {}
};

class BallsCollectionCameraPoseProvider final : public ShowcasePoseProvider {
public:
    BallsCollectionCameraPoseProvider()
        : ShowcasePoseProvider(
              {.distance = 4.49f, .angleHorizontal = 104.41f, .angleVertical = 42.17f, .verticalOffset = -2.8f}) {}
};

class BallsProgressionCameraPoseProvider final : public ShowcasePoseProvider {
public:
    BallsProgressionCameraPoseProvider()
        : ShowcasePoseProvider(
              {.distance = 2.6f, .angleHorizontal = 110.0f, .angleVertical = 15.0f, .verticalOffset = -1.2f}) {}
};

/// Circles the ball from afar, to show the world.
class WorldsCameraPoseProvider final : public ShowcasePoseProvider {
public:
    WorldsCameraPoseProvider()
        : ShowcasePoseProvider({.distance = 16.0f, .angleVertical = 28.0f, .verticalOffset = 4.0f}) {}

private:
    void OnTakeOver() override;
    void AdjustForMode() override;

    float angleHorizontalOffset = 0.0f;
};

}  // namespace Vessa
