#pragma once

#include "foundation/ball/VessaTarget.h"
#include "gameplay/camera/free/MousePoseProvider.h"

namespace Vessa {

/// Orbits a ball and travels with it, starting from behind its heading.
class VessaMouseOrbitPoseProvider final : public TelvaneX::MousePoseProvider {
public:
    Engine::Ref<Shared::VessaTarget> vessaTarget;
    float distance = 5.0f;  // m

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    Vector3 GetPosition() override;
    Vector3 GetForward() override;

    /// The line of sight, in degrees down and to the right.
    float xAngle = 0.0f;
    float yAngle = 0.0f;
};

}  // namespace Vessa
