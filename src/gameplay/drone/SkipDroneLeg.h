#pragma once

#include "engine/scene/Component.h"

namespace Vessa {

/// One of the skip drone's four legs: two segments that bend at the knee so that the foot reaches a point, and stretch
/// when the point lies beyond their reach. Each segment's model runs one unit along its local z.
class SkipDroneLeg final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Bends the leg so that the end of its lower segment lies on the point, as far as the leg's plane allows.
    void SetLegAnchor(const Vector3& worldPos);

    Engine::Ref<Engine::Transform> anchor;
    Engine::Ref<Engine::Transform> legsParent;
    Engine::Ref<Engine::Transform> leg0;
    Engine::Ref<Engine::Transform> leg1;
    float initialLegLenght = 0.666f;  // of each segment
    float currLegLenght = 1.0f;
    Vector3 anchorPos = Math::zero;
    float angle = 0.0f;  // degrees of the knee's bend off the straight line
    Vector3 forward = Math::forward;
    float length = 0.0f;
};

}  // namespace Vessa
