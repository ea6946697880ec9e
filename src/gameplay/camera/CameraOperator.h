#pragma once

#include <memory>
#include <vector>

#include "foundation/math/OrientedPoint.h"
#include "foundation/scene/Singleton.h"
#include "gameplay/camera/CameraMode.h"

namespace Engine {
class Camera;
}

namespace Vessa {

namespace Shared {
class VessaTarget;
}

class GameTutorialCameraPoseProvider;
class HardSectionFinishCameraPoseProvider;
struct PointsPath;

/// The camera rig. It carries the game camera and one pose provider for each mode, and after each frame's updates goes
/// where the current provider says. A new mode takes over the view that was showing, so the camera glides and never
/// cuts.
class CameraOperator final : public Singleton<CameraOperator> {
public:
    using Mode = CameraMode;

    /// A child of the rig.
    Engine::Ref<Engine::Camera> theCamera;
    /// What the providers follow when they are set up.
    Engine::Ref<Shared::VessaTarget> vessaTarget;

    void Describe(Engine::Fields& fields) override;

    /// Sets the providers up afresh, in the mode `game`. The rig does nothing before this.
    void Init();
    void InitPoseProviders();

    /// The rig stands still while it is not active, as it is at first.
    void SetActive(bool active) { isActive = active; }
    [[nodiscard]] bool IsActive() const { return isActive; }

    /// Also shows the game camera. A mode without a provider keeps the view.
    void ChangeMode(Mode mode);
    [[nodiscard]] Mode CurrentMode() const { return currentMode; }

    /// For developers: steps from the chase view to free look, to the orbit, and back.
    void ChangeMode();
    /// True while the mouse steers the camera and not the ball.
    [[nodiscard]] bool RestrictPlayerControl() const;

    /// For the chase view and the orbit; the other modes keep `vessaTarget`.
    void SetVessaTarget(Engine::Ref<Shared::VessaTarget> target);
    void SetCameraPaths(std::vector<std::shared_ptr<PointsPath>> paths);

    /// Starts the view behind a spawn point, that much farther back, from where it glides in.
    /// Only in the modes `game`, `menu` and `gate`.
    void Reset(const OrientedPoint& positionAndOrientation, float cameraStartDistanceOffset);

    /// In seconds and metres. Ignored while a shake is running.
    void Shake(float shakeDuration, float shakeMagnitude);
    void StopShake();

    [[nodiscard]] GameTutorialCameraPoseProvider& GetGameTutorialCameraPoseProvider() const;
    [[nodiscard]] HardSectionFinishCameraPoseProvider& GetHardSectionFinishCameraPoseProvider() const;

private:
    /// Ahead of everything that places itself by the camera after the updates.
    [[nodiscard]] int ExecutionOrder() const override { return -100; }
    void LateUpdate() override;
    void OnDisable() override { StopShake(); }

    template <class Provider>
    [[nodiscard]] Provider& ProviderOf(Mode mode) const;
    void Show(Mode mode);
    Engine::Routine RunShake(float duration, float magnitude);

    std::map<Mode, Engine::Ref<Engine::Component>> providers;
    Mode currentMode = Mode::game;
    /// The last mode that has a provider.
    Mode shownMode = Mode::game;
    bool isActive = false;
    Engine::RoutineHandle shake;
};

}  // namespace Vessa
