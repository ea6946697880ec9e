#pragma once

#include "gameplay/camera/free/MousePoseProvider.h"

namespace TelvaneX {

/// Orbits any object, starting from behind it.
class MouseOrbitPoseProvider final : public MousePoseProvider {
public:
    Engine::Ref<Engine::Transform> target;
    float distance = 5.0f;  // m

    void Describe(Engine::Fields& fields) override;

private:
    void Start() override;
    Vector3 GetPosition() override;
    Vector3 GetForward() override;

    OrientedPoint pose;
};

}  // namespace TelvaneX
