#pragma once

#include "engine/animation/Ease.h"
#include "gameplay/drone/SkipDroneMover.h"

// The skip drone's seven flight phases. Screen locations are (x, y, distance): x and y as shares of the screen from
// its bottom left, the distance along the camera's ray. An x of 1.5 lies beyond the right edge, -0.5 beyond the left.

namespace Vessa {

/// Flies in from the right to wait at the top left of the screen.
class SkipDroneMove_StartToIdle final : public SkipDroneMover {
public:
    Vector3 screenLocationFrom{1.5f, 0.45f, 0.6f};
    Vector3 screenLocationTo;

private:
    void Begin() override;
};

/// Hovers at the top left of the screen.
class SkipDroneMove_Idle final : public SkipDroneMover {
    void Begin() override;
    void Follow() override;
};

/// Leaves its waiting place off the left edge.
class SkipDroneMove_IdleToOut final : public SkipDroneMover {
public:
    Vector3 screenLocationFrom;
    Vector3 screenLocationTo{-0.5f, 0.5f, 0.6f};

private:
    void Begin() override;
};

/// A phase that ends hanging over the ball, which it then follows.
class SkipDroneMoveToBall : public SkipDroneMover {
protected:
    /// Flies from a point of the screen to the ball, growing to full size, with its own eases for the way and the turn.
    void FlyToBall(const Vector3& screenFrom, Engine::Ease along, Engine::Ease turn);
};

/// Comes down from its waiting place to hang over the ball.
class SkipDroneMove_IdleToTarget final : public SkipDroneMoveToBall {
public:
    Vector3 screenLocationFrom;

private:
    void Begin() override;
};

/// Swoops in from beyond the right edge to hang over the ball.
class SkipDroneMove_OutToTarget final : public SkipDroneMoveToBall {
public:
    Vector3 screenLocationFrom{1.5f, 0.45f, 0.6f};

private:
    void Begin() override;
};

/// Hangs over the ball wherever it goes.
class SkipDroneMove_FollowTarget final : public SkipDroneMover {
    void Begin() override;
    void Follow() override;
};

/// Lets go and leaves off the right edge, shrinking as it goes.
class SkipDroneMove_TargetToOut final : public SkipDroneMover {
public:
    Vector3 startPosition;
    Quaternion startRotation = Math::identity;

private:
    void Begin() override;
};

}  // namespace Vessa
