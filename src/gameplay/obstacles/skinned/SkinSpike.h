#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Engine {
class Renderer;
}

namespace Vessa {

/// The view of a moving spike's skin. The spike rises out of the road and sinks back into it; what lies behind the
/// start of its path is cut away, so that nothing of it shows below the road.
class SkinSpike : public SkinView {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSize(float size) { ResetPose(Vector3(size)); }
    /// A world plane (normal, distance); the model is kept on the side that the normal faces. A zero plane cuts
    /// nothing.
    void SetClipPlane(const Vector4& plane);

    Vector4 clipPlane{0.0f};
    Engine::Ref<Engine::Renderer> clippingRenderer;
};

}  // namespace Vessa
