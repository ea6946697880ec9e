#pragma once

#include <memory>
#include <vector>

#include "foundation/ball/VessaTarget.h"
#include "foundation/scene/CachedComponent.h"
#include "gameplay/camera/GameCameraProps.h"
#include "gameplay/camera/ICameraPoseProvider.h"

namespace Vessa {

struct PointsPath;

/// The chase camera, and the base of every mode's camera. In each frame it works out a destination from what the ball
/// is doing, lets the mode change that, and eases the current view towards it.
class GameCameraPoseProvider : public CachedComponent, public TelvaneX::ICameraPoseProvider {
public:
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    std::vector<std::shared_ptr<PointsPath>> cameraPaths;

    /// Starts afresh on a target.
    void SetUp(Engine::Ref<Shared::VessaTarget> target);

    OrientedPoint GetPose() override;
    void Reset() override;

    /// Takes over another provider's view, so that the camera glides on from it.
    void SyncWithGamePoseProvider(const GameCameraPoseProvider& gamePoseProvider);

    [[nodiscard]] const GameCameraProps& CurrentProps() const { return current; }
    void SetCurrentProps(const GameCameraProps& currentProps) { current = currentProps; }

protected:
    /// A mode's changes to `destination` and `lerpFactors`, after the chase rules have set them.
    virtual void AdjustForMode() {}
    /// A mode's opening view, after it has taken over another's.
    virtual void OnTakeOver() {}

    /// The point looked at follows `point` at `rate` per second, in place of being fixed to the ball.
    void EaseTarget(const Vector3& point, float rate, float deltaTime = Engine::Time::DeltaTime());

    /// How much farther back the camera stands at the ball's speed; a little below zero at rest.
    [[nodiscard]] float SpeedPullBack() const;

    static std::optional<Vector3> GoalBallPosition();

    GameCameraProps current;
    GameCameraProps destination;
    GameCameraLerpFactors lerpFactors;

private:
    /// The wider view of a ball that the course has launched.
    enum class AirView { Off, Ascending, Descending };

    void UpdateAirView();
    void CalculateDestinationAndLerpFactors();
    void WidenForAirView(float pitch);
    void CalculateCurrent();
    [[nodiscard]] float HorizontalStep(float deltaTime) const;

    AirView airView = AirView::Off;
};

}  // namespace Vessa
