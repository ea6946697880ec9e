#pragma once

#include "gameplay/camera/free/MousePoseProvider.h"

namespace TelvaneX {

/// Flies freely: the mouse looks, W, A, S and D move, and left shift hurries.
class FreeLookPoseProvider final : public MousePoseProvider {
public:
    float normalPositionChangeSpeed = 10.0f;  // m/s
    float shiftPositionChangeSpeed = 30.0f;   // m/s
    /// What it turns to when it is enabled, if anything.
    Engine::Ref<Engine::Transform> intialTarget;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    Vector3 GetPosition() override;
    Vector3 GetForward() override;

    /// Degrees down and to the right.
    float xAngle = 0.0f;
    float yAngle = 0.0f;
};

}  // namespace TelvaneX
