#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class LineRenderer;
}

namespace Vessa {

/// The skull beside a skull bridge: it turns to watch the ball and, while the ball is over a plank, shines a beam
/// from each eye onto it. Both beams start at `raycastPoint`, between the eyes, and run along its z.
class SkullBridgeHead final : public Engine::Component {
public:
    /// Half the width of the beams' spread at their far end, and how far they reach, in `raycastPoint`'s frame.
    void AimBeams(float spread, float length);
    void SetBeamsVisible(bool visible);

    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::LineRenderer> eyeRayL;
    Engine::Ref<Engine::LineRenderer> eyeRayR;
    Engine::Ref<Engine::Transform> raycastPoint;

private:
    void Update() override;
};

}  // namespace Vessa
