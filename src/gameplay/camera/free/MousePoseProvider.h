#pragma once

#include "engine/scene/Component.h"
#include "gameplay/camera/ICameraPoseProvider.h"

namespace TelvaneX {

/// Base of the developers' cameras that the mouse steers. It sits on the object that is moved.
class MousePoseProvider : public Engine::Component, public ICameraPoseProvider {
public:
    /// Degrees for each unit of mouse motion: X tilts, Y turns.
    float lookSensitivityX = 10.0f;
    float lookSensitivityY = 10.0f;
    bool lockCursor = false;

    void Describe(Engine::Fields& fields) override;

    OrientedPoint GetPose() final;
    void Reset() final {}

protected:
    void Start() override;

    /// Asked once a frame, in this order.
    virtual Vector3 GetPosition() = 0;
    virtual Vector3 GetForward() = 0;

    /// This frame's mouse motion, as degrees to tilt down (x) and to turn right (y).
    [[nodiscard]] Vector2 LookDelta() const;
};

}  // namespace TelvaneX
